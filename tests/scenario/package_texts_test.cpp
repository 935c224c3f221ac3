// Every text of every UI package, in every language of the language table, stays inside its box as
// far as its field allows: a field may shrink its text, scroll it or grow with it, never spill it;
// a dialog's title sits in the middle of its panel's header.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "presenter/assets/SAssetsManager.h"
#include "presenter/language/LanguageMgr.h"
#include "reward/tips/ResultCodeName.h"
#include "support/TestApp.h"
#include "ui/UI.h"

namespace {

using Language::LanguageMgr;

const std::filesystem::path kPackages = std::filesystem::path(MERGEUP_SOURCE_DIR) / "assets/fairygui";

std::string PathOf(const ui::GObject& field) {
    std::string path = field.name();
    for (const ui::GObject* up = field.parent(); up && up->parent(); up = up->parent()) path = up->name() + "." + path;
    return path;
}

bool Scrolls(const ui::GObject& field) {
    for (const ui::GComponent* up = field.parent(); up; up = up->parent())
        if (up->overflow() == ui::Overflow::Scroll) return true;
    return false;
}

// Fields that grow with their text, or scroll it, cannot spill it.
bool Spills(const ui::GTextField& field) {
    if (field.autoSize() == ui::AutoSizeType::Both || field.autoSize() == ui::AutoSizeType::Height) return false;
    return !Scrolls(field) && !field.Fits();
}

void Check(ui::GObject& obj, const std::string& where, std::vector<std::string>& spills) {
    if (const ui::GTextField* field = obj.asTextField()) {
        if (!Spills(*field)) return;
        std::ostringstream line;
        line << where << " " << PathOf(*field) << ": \"" << field->parsedText() << "\" is " << field->textWidth()
             << " x " << field->textHeight() << " in " << field->width() << " x " << field->height();
        spills.push_back(line.str());
    } else if (ui::GComponent* com = obj.asCom()) {
        for (const ui::GObjectPtr& child : com->children()) Check(*child, where, spills);
    } else if (ui::GLoader* loader = obj.asLoader(); loader && loader->component()) {
        Check(*loader->component(), where, spills);
    }
}

class PackageTexts : public ::testing::Test {
protected:
    void SetUp() override {
        Master::SAssetsManager::ResetInstance();
        ui::UIPackage::RemoveAllPackages();
        ui::UIPackage::SetRoot(kPackages);
        for (const auto& entry : std::filesystem::directory_iterator(kPackages))
            ui::UIPackage::AddPackage(entry.path().filename().string());
    }
    void TearDown() override {
        made.clear();
        ui::UIPackage::RemoveAllPackages();
        Master::SAssetsManager::ResetInstance();
        ui::UIConfig::language.clear();
    }
    // Every component of every package, registered with the language manager as the game does.
    void MakeAll() {
        for (const auto& entry : std::filesystem::directory_iterator(kPackages)) {
            const ui::UIPackage& package = *ui::UIPackage::GetByName(entry.path().filename().string());
            for (const auto& item : package.items()) {
                if (item->type != ui::PackageItemType::Component) continue;
                ui::GObjectPtr obj = ui::UIPackage::CreateObject(package.name(), item->name);
                LanguageMgr::AddObserver(obj->asCom(), false);
                made.push_back({package.name() + "/" + item->name, obj});
            }
        }
    }

    testing_support::TestApp app;
    std::vector<std::pair<std::string, ui::GObjectPtr>> made;
};

TEST_F(PackageTexts, EveryTextStaysInItsBoxInEveryLanguage) {
    MakeAll();
    std::vector<std::string> spills;
    for (const auto& [language, name] : LanguageMgr::supportTypes()) {
        LanguageMgr::SetCurLanguageKey(language);
        for (const auto& [where, obj] : made) Check(*obj, language + " " + where, spills);
    }
    std::ostringstream all;
    for (const std::string& spill : spills) all << spill << "\n";
    EXPECT_TRUE(spills.empty()) << spills.size() << " texts spill out of their boxes:\n" << all.str();
}

// A tip shows any result code's text on one line inside its pill.
TEST_F(PackageTexts, EveryTipFitsItsPillOnOneLine) {
    ui::GObjectPtr tip = ui::UIPackage::CreateObject("Common", "新通用提示");
    ui::GTextField& title = *tip->asCom()->GetChild("title")->asTextField();
    const ui::GObject& pill = *tip->asCom()->GetChild("bg");
    for (const auto& [language, name] : LanguageMgr::supportTypes()) {
        LanguageMgr::SetCurLanguageKey(language);
        for (int code = 0; code <= static_cast<int>(Quarn::ResultCode::TargetNotReached); ++code) {
            const std::string key = Reward::ResultCodeName(static_cast<Quarn::ResultCode>(code));
            std::string text;
            if (!LanguageMgr::Instance().GetTextByKey(key, text)) continue;
            title.SetText(text);
            EXPECT_EQ(title.layout().lines.size(), 1u) << language << ": " << text;
            EXPECT_TRUE(title.Fits()) << language << ": " << text;
            EXPECT_LE(title.textWidth(), pill.width()) << language << ": " << text;
        }
    }
}

// The panels' headers are 146 units tall from 4 down: a panel drawn taller or shorter than it was
// drawn for squeezes its header off the title and close button placed for it.
TEST_F(PackageTexts, EveryDialogTitleSitsInTheMiddleOfItsHeader) {
    MakeAll();
    int dialogs = 0;
    for (const auto& [where, obj] : made) {
        for (const ui::GObjectPtr& child : obj->asCom()->children()) {
            const ui::PackageItem* item = ui::UIPackage::GetItemByURL(child->resourceURL());
            const bool panel = child->asImage() && item && item->file.filename().string().starts_with("panel");
            if (!panel || child->y() != 0) continue;  // a panel's lower part has no header
            const ui::GObjectPtr title = obj->asCom()->GetChild("title") ? obj->asCom()->GetChild("title")
                                                                        : obj->asCom()->GetChild("m_title");
            if (!title) continue;
            ++dialogs;
            EXPECT_EQ(child->size(), item->image->size()) << where;
            EXPECT_NEAR(title->y() + title->height() / 2, child->y() + 4 + 146 / 2.f, 3) << where;
        }
    }
    EXPECT_GE(dialogs, 10);
}

}  // namespace
