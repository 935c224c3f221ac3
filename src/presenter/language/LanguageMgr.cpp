/*
 * Keeps one current language code and answers text lookups in it. Setup is lazy: the public calls
 * run Init themselves or reach it through curLanguageKey, which also makes the first choice when
 * the saved code is blank or not in the table. Both that choice and an explicit switch go through
 * StoreLanguage and then OnLanguageChanged, so the code is in place before fonts, texts and
 * listeners react. Lookups find a row by text key, then the text by language code.
 */
#include "presenter/language/LanguageMgr.h"

#include <algorithm>

#include "engine/App.h"
#include "engine/Log.h"
#include "presenter/language/TextCase.h"
#include "presenter/runtime/RunInstance.h"
#include "presenter/util/Util.h"

namespace Language {
namespace {

Master::RunInstance<LanguageMgr> s_instance;

}  // namespace

LanguageMgr& LanguageMgr::Instance() { return s_instance.Get(); }

void LanguageMgr::Init() {
    // The flag goes up before the work, so a nested call during setup returns at once instead of
    // starting over.
    if (_hadInit) return;
    _hadInit = true;
    // Taken before RefreshDefaultFont can replace the toolkit's font; languages without a font of
    // their own return to this one.
    InitDefaultFont = ui::UIConfig::defaultFont;
    _languageKey = engine::App::Current().prefs().GetString(SaveKey, "");
    // Lines break as the language's typesetting wants (a code the table lacks is chosen anew below).
    ui::UIConfig::language = _languageKey;
    LoadConfig();
    InitTestModeBtn();
}

bool LanguageMgr::IsSupported(const std::string& code) const {
    return std::any_of(_supportTypes.begin(), _supportTypes.end(), [&](const auto& type) { return type.first == code; });
}

// English, unless a table leaves it out: then its first language, so a choice always sticks.
const std::string& LanguageMgr::FallbackLanguage() const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string english = DefaultLanguageKey;
    return IsSupported(english) ? english : _supportTypes.front().first;
}

std::string LanguageMgr::curLanguageKey() {
    LanguageMgr& mgr = Instance();
    mgr.Init();
    if (!IsBlank(mgr._languageKey) && mgr.IsSupported(mgr._languageKey)) return mgr._languageKey;
    return mgr.ChooseLanguage();
}

std::string LanguageMgr::ChooseLanguage() {
    // Lowercased because IsSupported compares codes exactly; without a plugged-in bridge the code
    // is "" and the fallback is used.
    const std::string device = s_native.GetSysLanguageCode ? Lower(s_native.GetSysLanguageCode()) : "";
    const bool fromDevice = !IsBlank(device) && IsSupported(device);
    const std::string code = fromDevice ? device : FallbackLanguage();
    // Must come before OnLanguageChanged: RefreshText asks curLanguageKey, which would still find
    // no supported code and choose again without end.
    StoreLanguage(code);
    OnLanguageChanged();
    Master::Util::LogDebug(TAG, "GameLanguage First Set --> " + code, std::string("Type=") + (fromDevice ? "Device" : "Default"));
    return code;
}

void LanguageMgr::SetCurLanguageKey(const std::string& code) {
    LanguageMgr& mgr = Instance();
    mgr.Init();
    // Choosing the current code again writes nothing and sends no event.
    if (code == mgr._languageKey) return;
    if (!mgr.IsSupported(code)) {
        engine::log::Error("GameLanguage This language is not supported: " + code);
        return;
    }
    Master::Util::LogDebug(TAG, "GameLanguage change --> " + code);
    mgr.StoreLanguage(code);
    mgr.OnLanguageChanged();
}

void LanguageMgr::StoreLanguage(const std::string& code) {
    _languageKey = code;
    ui::UIConfig::language = code;
    engine::PlayerPrefs& prefs = engine::App::Current().prefs();
    prefs.SetString(SaveKey, code);
    prefs.Save();
    if (s_native.SetAppLanguageCode) s_native.SetAppLanguageCode(code);
}

void LanguageMgr::OnLanguageChanged() {
    RefreshDefaultFont();
    RefreshText();
    // Last, so listeners already find the new font and the refreshed texts.
    listener.EmitEvent(EventType::OnLanguageChange);
}

std::string LanguageMgr::curLanguageName() {
    const std::string code = curLanguageKey();
    for (const auto& [type, name] : _supportTypes)
        if (type == code) return name;
    return {};
}

const LanguageMgr::SupportTypes& LanguageMgr::supportTypes() {
    LanguageMgr& mgr = Instance();
    mgr.Init();
    return mgr._supportTypes;
}

bool LanguageMgr::IsRTLText() { return Lower(curLanguageKey()).find("ar") != std::string::npos; }

// Leaves `result` untouched when it returns false.
bool LanguageMgr::GetTextByKey(const std::string& textKey, std::string& result) {
    Init();
    if (IsBlank(textKey)) return false;
    const RowPtr row = FindRow(textKey);
    if (!row) return false;
    auto text = row->find(curLanguageKey());
    if (text == row->end()) return false;
    result = text->second;
    return true;
}

void LanguageMgr::SetText(ui::GTextField* textField, const std::string& textKey) {
    if (!textField) return;
    std::string text;
    // A key without a text is shown as it is.
    textField->SetText(GetTextByKey(textKey, text) ? text : textKey);
    if (textField->textFormat().align != ui::AlignType::Left || !IsRTLText()) return;
    ui::TextFormat format = textField->textFormat();
    format.align = ui::AlignType::Right;
    textField->SetTextFormat(format);
}

std::string LanguageMgr::GetLanguageText(const std::string& key) {
    LanguageMgr& mgr = Instance();
    mgr.Init();
    const std::string code = curLanguageKey();
    const RowPtr row = mgr.FindRow(key);
    // The empty iterator only fills the type when there is no row; the test below checks `row`
    // first and never compares it.
    const auto text = row ? row->find(code) : Row::const_iterator{};
    if (row && text != row->end()) return text->second;
    // Names the part that failed: for key "title" in "fr", a missing row reports 'title', a row
    // without French reports 'fr'.
    const std::string missing = row ? code : key;
    engine::log::Error("The given key '" + missing + "' was not present in the dictionary.，key=" + key +
                       "，_languageKey=" + code);
    return {};
}

}  // namespace Language
