// The test-mode button that steps through the supported languages.
#include <algorithm>

#include "presenter/dialog/STopUILayer.h"
#include "presenter/language/LanguageMgr.h"
#include "presenter/util/Util.h"

namespace Language {
namespace {

constexpr float kWidth = 150, kHeight = 50, kMargin = 2;
constexpr int kSortingOrder = 10000;

std::string Label() { return "语言=" + LanguageMgr::curLanguageKey(); }

// The code after the current one, wrapping to the first.
std::string NextLanguage() {
    const LanguageMgr::SupportTypes& types = LanguageMgr::supportTypes();
    const std::string current = LanguageMgr::curLanguageKey();
    auto at = std::find_if(types.begin(), types.end(), [&](const auto& type) { return type.first == current; });
    if (at == types.end() || ++at == types.end()) at = types.begin();
    return at->first;
}

}  // namespace

void LanguageMgr::InitTestModeBtn() {
    if (!Master::Util::IsTestMode()) {
        Master::Util::LogDebug("InitTestModeBtn", "测试模式没开-不创建按钮");
        return;
    }
    if (auto button = _languageTestBtn.lock(); button && !button->isDisposed()) {
        Master::Util::LogDebug("InitTestModeBtn", "有按钮存在-不再创建");
        return;
    }
    if (!ui::GRoot::inst()) return;
    ui::GComponent& layer = Master::STopUILayer::instance();

    auto button = std::make_shared<ui::GComponent>();
    button->SetName("LanguageTestBtn");
    button->SetSize(kWidth, kHeight);
    button->SetSortingOrder(kSortingOrder);
    button->SetOpaque(true);
    auto background = std::make_shared<ui::GGraph>();
    background->DrawRect(kWidth, kHeight, 0, ui::Color::Black(), ui::Color::Black());
    background->SetAlpha(0.3f);
    button->AddChild(background);
    auto label = std::make_shared<ui::GTextField>();
    ui::TextFormat format = label->textFormat();
    format.size = 30;
    format.color = ui::Color{1, 0, 1, 1};
    label->SetTextFormat(format);
    label->SetText(Label());
    button->AddChild(label);
    label->Center(true);

    layer.AddChild(button);
    button->SetXY(layer.width() - kWidth - kMargin, layer.height() - kHeight - kMargin);
    button->AddRelation(&layer, ui::RelationType::Right_Right);
    button->AddRelation(&layer, ui::RelationType::Bottom_Bottom);
    button->onClick.Add([] { SetCurLanguageKey(NextLanguage()); });
    std::weak_ptr<ui::GTextField> shown = label;
    listener.OnLanguageChange(button.get(), [shown] {
        if (auto text = shown.lock()) text->SetText(Label());
    });
    _languageTestBtn = button;
}

}  // namespace Language
