// The toolkit's default font per language (the "textFont" row).
#include "engine/Log.h"
#include "presenter/language/LanguageMgr.h"
#include "presenter/util/Util.h"

namespace Language {
namespace {

// Text fields made while `previous` was the default follow the default: they take the new one and
// are laid out anew.
void ReapplyFonts(ui::GComponent* com, const std::string& previous) {
    for (const ui::GObjectPtr& child : com->children()) {
        if (ui::GTextField* field = child->asTextField()) {
            if (field->textFormat().font != previous) continue;
            ui::TextFormat format = field->textFormat();
            format.font = ui::UIConfig::defaultFont;
            field->SetTextFormat(format);
        } else if (ui::GLoader* loader = child->asLoader()) {
            if (ui::GComponent* content = loader->component()) ReapplyFonts(content, previous);
        } else if (ui::GComponent* sub = child->asCom()) {
            ReapplyFonts(sub, previous);
        }
    }
}

}  // namespace

void LanguageMgr::RefreshDefaultFont() {
    std::string font = InitDefaultFont;
    if (const RowPtr fonts = FindRow(TextFont)) {
        auto entry = fonts->find(_languageKey);
        if (entry != fonts->end() && !entry->second.empty()) font = entry->second;
    }
    if (font == ui::UIConfig::defaultFont) return;
    const std::string previous = ui::UIConfig::defaultFont;
    ui::UIConfig::defaultFont = font;
    if (auto scene = m_scene.lock(); scene && !scene->isDisposed()) ReapplyFonts(scene->asCom(), previous);
    if (ui::GRoot* root = ui::GRoot::inst()) ReapplyFonts(root, previous);
    if (Master::Util::IsLog()) engine::log::Debug("LanguageMgr 刷新默认字体=" + font);
}

}  // namespace Language
