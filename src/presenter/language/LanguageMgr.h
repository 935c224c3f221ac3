#pragma once
// The interface language: chooses it (saved choice, else the device's, else English), loads the
// text table "language_config", localises registered UI trees in place (texts, input prompts,
// loader images), switches the default font per language and tells listeners when it changes.
// One per run of the app, made when first used.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "presenter/runtime/SEventDispatch.h"
#include "ui/UI.h"

namespace Language {

class LanguageMgr {
public:
    static constexpr const char* TAG = "LanguagePresenter";
    static constexpr char Spilit = '#';
    static constexpr const char* TextFont = "textFont";
    static constexpr const char* LanguageName = "languageName";
    static constexpr const char* TextKey = "textKey";
    static constexpr const char* SaveKey = "LanguageMgr_languageKey";
    static constexpr const char* DefaultLanguageKey = "en";

    enum class EventType { OnLanguageChange = 0 };
    class Listener : public Master::SEventDispatch<EventType> {
    public:
        void OnLanguageChange(const void* objKey, Action callback) {
            Add(objKey, EventType::OnLanguageChange, std::move(callback));
        }
    };

    // One table row: "textKey" and one text (or image address) per language code.
    using Row = std::map<std::string, std::string>;
    using RowPtr = std::shared_ptr<const Row>;
    // Language code → display name, in the order of the "languageName" row.
    using SupportTypes = std::vector<std::pair<std::string, std::string>>;

    struct ConfigItem {
        std::string currentKey;  // the language the object shows; "" when new
        RowPtr config;
    };

    // Where the device language comes from and where the chosen one is reported; the native
    // bridge plugs in here, once for the process. Unplugged, the device language is unknown.
    struct NativeLanguage {
        std::function<std::string()> GetSysLanguageCode;
        std::function<void(const std::string&)> SetAppLanguageCode;
    };

    LanguageMgr() = default;
    LanguageMgr(const LanguageMgr&) = delete;
    LanguageMgr& operator=(const LanguageMgr&) = delete;

    static LanguageMgr& Instance();
    static void SetNativeLanguage(NativeLanguage native) { s_native = std::move(native); }

    // The current code; the first call of a run may choose one.
    static std::string curLanguageKey();
    // Switches to a supported code; an unsupported one is logged and ignored.
    static void SetCurLanguageKey(const std::string& code);
    std::string curLanguageName();
    static const SupportTypes& supportTypes();
    // Right-to-left scripts (codes containing "ar").
    bool IsRTLText();

    // Registers a component tree for localisation and shows it in the current language.
    static void AddObserver(ui::GComponent* obj, bool isMainScene);
    bool GetTextByKey(const std::string& textKey, std::string& result);
    void SetText(ui::GTextField* textField, const std::string& textKey);
    // "" (and an error line) when the key or the language is missing.
    static std::string GetLanguageText(const std::string& key);
    void RefreshText();

    Listener listener;

private:
    struct Observed {
        std::weak_ptr<ui::GObject> object;
        ConfigItem item;
        bool recorded = false;  // off while the object is away from the stage
    };
    using ObserverDict = std::unordered_map<ui::GObject*, Observed>;

    void Init();
    // The table: rows by text key, child paths by component name, the supported languages.
    void LoadConfig();
    void AddRow(const RowPtr& row, const SupportTypes& members, std::vector<RowPtr>& rows);
    void CheckConfig(const std::vector<RowPtr>& rows) const;
    void InitTestModeBtn();
    const std::string& FallbackLanguage() const;
    bool IsSupported(const std::string& code) const;
    std::string ChooseLanguage();
    void StoreLanguage(const std::string& code);
    void OnLanguageChanged();
    void RefreshDefaultFont();
    void RegisterObserver(ui::GComponent* obj);
    void RegisterChildPaths(ui::GComponent* obj);
    void RegisterChild(ui::GObject* child);
    void Observe(ui::GObject* obj, const RowPtr& row);
    RowPtr FindRow(const std::string& key) const;

    std::string InitDefaultFont;
    bool _hadInit = false;
    std::unordered_map<std::string, RowPtr> _languageConfigDict;
    std::unordered_map<std::string, std::vector<std::string>> _textKeyList;
    // Shared with the stage listeners of observed objects, which may outlive this run.
    std::shared_ptr<ObserverDict> _observerDict = std::make_shared<ObserverDict>();

    // What the class keeps statically, kept per run.
    std::string _languageKey;
    std::weak_ptr<ui::GObject> _languageTestBtn;
    SupportTypes _supportTypes;
    std::weak_ptr<ui::GObject> m_scene;

    static inline NativeLanguage s_native;
};

}  // namespace Language
