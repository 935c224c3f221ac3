#pragma once
// A headless app over a throw-away assets folder holding a small language table, a UI root, and
// the log lines written meanwhile. The table is written before the app boots, so each test may
// give its own.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "presenter/assets/SAssetsManager.h"
#include "presenter/language/LanguageMgr.h"
#include "presenter/language/TextCase.h"
#include "presenter/util/Util.h"
#include "support/TestApp.h"
#include "tween/Tween.h"
#include "ui/UI.h"

namespace language_test {

using Language::LanguageMgr;
using Language::Lower;

// Member order is the order players see the languages in, on purpose not alphabetical.
inline const char* kTable = R"([
  {"textKey": "languageName", "en": "English", "zh": "中文", "pt": "Português", "ar": "العربية"},
  {"textKey": "textFont", "en": "", "zh": "", "pt": "", "ar": "Noto Naskh Arabic"},
  {"textKey": "Play#PLAY_BTN", "en": "Play", "zh": "开始", "pt": "Jogar", "ar": "العب"},
  {"textKey": "Enter account", "en": "Enter account", "zh": "输入账号", "pt": "Digite a conta", "ar": "أدخل الحساب"},
  {"textKey": "Main.panel.title", "en": "Title", "zh": "标题", "pt": "Título", "ar": "العنوان"},
  {"textKey": "Blank", "en": "Blank", "zh": "", "pt": "Vazio", "ar": "فارغ"},
  {"textKey": "flag_en.svg", "en": "flag_en.svg", "zh": "flag_zh.svg", "pt": "flag_pt.svg", "ar": "flag_ar.svg"}
])";

class LanguageTest : public ::testing::Test {
protected:
    ~LanguageTest() override {
        root_.reset();
        app_.reset();
        LanguageMgr::SetNativeLanguage({});
        tween::Package::KillAll();
        engine::log::SetSink({});
        Master::Util::SetIsLog(false);
        Master::Util::SetIsTestMode(false);
        Master::SAssetsManager::ResetInstance();
        ui::UIConfig::defaultFont.clear();
        ui::UIConfig::language.clear();
    }

    // Boots with `table` as "language_config" (none when empty) and a device language.
    void Boot(const std::string& table = kTable, std::string device = "") {
        if (!table.empty()) {
            std::filesystem::create_directories(assets() / "jsonmeta");
            std::ofstream(assets() / "jsonmeta/language_config.json") << table;
        }
        device_ = std::move(device);
        Start();
    }
    // As the player closing the game and starting it again, on the same data.
    void Restart() {
        root_.reset();
        app_->Restart();
        Plug();
    }

    const std::filesystem::path& assets() {
        std::filesystem::create_directories(assetsDir_.path() / "assets");
        assetsPath_ = assetsDir_.path() / "assets";
        return assetsPath_;
    }
    engine::PlayerPrefs& prefs() { return app_->prefs(); }
    ui::GRoot& root() { return *root_; }

    bool HasLine(engine::log::Level level, std::string_view part) const {
        return std::any_of(lines.begin(), lines.end(), [&](const auto& line) {
            return line.first == level && line.second.find(part) != std::string::npos;
        });
    }

    static ui::GTextFieldPtr Text(const std::string& text, const std::string& name = "") {
        auto field = std::make_shared<ui::GTextField>();
        field->SetName(name);
        field->SetText(text);
        return field;
    }
    static ui::GComponentPtr Com(const std::string& name, const std::vector<ui::GObjectPtr>& children) {
        auto com = std::make_shared<ui::GComponent>();
        com->SetName(name);
        for (const auto& child : children) com->AddChild(child);
        return com;
    }

    std::vector<std::pair<engine::log::Level, std::string>> lines;
    std::vector<std::string> reported;  // codes told to the native side
    std::string device_;

private:
    void Start() {
        engine::log::SetSink([this](engine::log::Level level, std::string_view line) { lines.emplace_back(level, line); });
        Master::SAssetsManager::ResetInstance();
        testing_support::TestAppOptions options;
        options.assetsDir = assets();
        app_ = std::make_unique<testing_support::TestApp>(options);
        Plug();
    }
    void Plug() {
        Master::SAssetsManager::ResetInstance();
        root_ = std::make_shared<ui::GRoot>();
        LanguageMgr::SetNativeLanguage({[this] { return device_; },
                                        [this](const std::string& code) { reported.push_back(code); }});
    }

    testing_support::TempDir assetsDir_{"language"};
    std::filesystem::path assetsPath_;
    std::unique_ptr<testing_support::TestApp> app_;
    std::shared_ptr<ui::GRoot> root_;
};

}  // namespace language_test
