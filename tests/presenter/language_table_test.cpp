/*
 * Runs the language code against the table in the source tree instead of the small one in the
 * fixture, so an edit to that JSON file alone can make these tests fail. SetUp copies the file
 * into the temporary assets folder, then boots with a Chinese device.
 */
#include "language_fixture.h"

namespace language_test {
namespace {

// The table the game ships.
class ShippedTable : public LanguageTest {
protected:
    void SetUp() override {
        // Rows that miss a language are reported with logging on; the check below that no such
        // line was written relies on this.
        Master::Util::SetIsLog(true);
        std::filesystem::create_directories(assets() / "jsonmeta");
        std::filesystem::copy_file(testing_support::SourceDir() / "assets/jsonmeta/language_config.json",
                                   assets() / "jsonmeta/language_config.json");
        // The empty argument keeps Boot from writing a table over the copied one.
        Boot("", "ZH");
    }
};

TEST_F(ShippedTable, HasEnglishAndChineseAndEveryRowCoversEveryLanguage) {
    const auto& types = LanguageMgr::supportTypes();
    auto has = [&](const char* code) {
        return std::any_of(types.begin(), types.end(), [&](const auto& type) { return type.first == code; });
    };
    EXPECT_TRUE(has("en"));
    EXPECT_TRUE(has("zh"));
    for (const auto& [code, name] : types) EXPECT_EQ(code, Lower(code));
    EXPECT_FALSE(HasLine(engine::log::Level::Error, "LoadLanguageConfigError"));
    EXPECT_EQ(LanguageMgr::curLanguageKey(), "zh");
}

TEST_F(ShippedTable, LocalisesThePrivacyDialogByChildPath) {
    // "authored" is no key, so this field is found by the component names, while the button's
    // title is found by its text "Accept".
    auto content = Text("authored", "content");
    auto accept = std::make_shared<ui::GButton>();
    accept->AddChild(Text("Accept", "title"));
    auto dialog = Com("Loading", {Text("Loading..."), content, accept});
    root().AddChild(dialog);
    LanguageMgr::AddObserver(dialog.get(), false);

    EXPECT_EQ(dialog->GetChildAt(0)->text(), "加载中...");
    EXPECT_NE(content->text().find("[url=PP]隐私政策[/url]"), std::string::npos);
    EXPECT_EQ(accept->GetChild("title")->text(), "同意");
}

}  // namespace
}  // namespace language_test
