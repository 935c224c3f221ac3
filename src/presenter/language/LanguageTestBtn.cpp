// The test-mode button that steps through the supported languages.
#include <algorithm>

#include "presenter/dialog/STopUILayer.h"
#include "presenter/dialog/TestModeButton.h"
#include "presenter/language/LanguageMgr.h"
#include "presenter/util/Util.h"

namespace Language {
namespace {

constexpr float kWidth = Master::TestModeButton::Width, kHeight = Master::TestModeButton::Height, kMargin = 2;

std::string Label() { return "语言=" + LanguageMgr::curLanguageKey(); }

// The code after the current one, wrapping to the first.
std::string NextLanguage() {
    // The reference stays valid while the manager lives, since the list is filled during Init and
    // not changed afterwards.
    const LanguageMgr::SupportTypes& types = LanguageMgr::supportTypes();
    const std::string current = LanguageMgr::curLanguageKey();
    auto at = std::find_if(types.begin(), types.end(), [&](const auto& type) { return type.first == current; });
    // Advances only if the current code was found. With en, fr, ar: fr gives ar, while ar reaches
    // the end and wraps to en.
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

    // Label() may make the first language choice here; the button is not listening yet, but its
    // text already has the chosen code.
    auto [button, label] = Master::TestModeButton::Make("LanguageTestBtn", Label(), ui::AlignType::Center);
    // Places the button in the layer's bottom right corner with a gap of kMargin; the two
    // relations tie it to those edges.
    button->SetXY(layer.width() - kWidth - kMargin, layer.height() - kHeight - kMargin);
    button->AddRelation(&layer, ui::RelationType::Right_Right);
    button->AddRelation(&layer, ui::RelationType::Bottom_Bottom);
    button->onClick.Add([] { SetCurLanguageKey(NextLanguage()); });
    // Held weakly so that the listener does not keep the label alive; once the label is gone the
    // callback does nothing.
    std::weak_ptr<ui::GTextField> shown = label;
    listener.OnLanguageChange(button.get(), [shown] {
        if (auto text = shown.lock()) text->SetText(Label());
    });
    _languageTestBtn = button;
}

}  // namespace Language
