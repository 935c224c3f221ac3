/*
 * Checks how the language is chosen, stored and announced, and what the table allows. Boot writes
 * the table and starts the app, but the choice is made by the first curLanguageKey() call, so
 * saved codes and listeners are set up between the two. That call also stores the code and sets
 * the UI's language. Later changes go through SetCurLanguageKey, which tells listeners and the
 * native side.
 */
#include "language_fixture.h"

namespace language_test {
namespace {

struct ChoiceCase {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    const char* saved;   // "" = nothing saved
    const char* device;
    const char* chosen;
    bool reportsChoice;  // a new choice is stored and told to the native side
};

class LanguageChoice : public LanguageTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(LanguageChoice, ComesFromTheSavedCodeElseTheDeviceElseEnglish) {
    const ChoiceCase& c = GetParam();
    Boot(kTable, c.device);
    if (*c.saved) prefs().SetString(LanguageMgr::SaveKey, c.saved);
    int changes = 0;
    LanguageMgr::Instance().listener.OnLanguageChange(this, [&] { ++changes; });

    EXPECT_EQ(LanguageMgr::curLanguageKey(), c.chosen);
    EXPECT_EQ(LanguageMgr::curLanguageKey(), c.chosen);  // chosen once
    // The stored code is the chosen one in each case: a saved "de" is replaced by "pt".
    EXPECT_EQ(prefs().GetString(LanguageMgr::SaveKey), c.chosen);
    EXPECT_EQ(reported, c.reportsChoice ? std::vector<std::string>{c.chosen} : std::vector<std::string>{});
    EXPECT_EQ(changes, c.reportsChoice ? 1 : 0);
}

// Device codes match whatever their case, so "PT" gives "pt". The table has no "de", so that saved
// code is passed over and the device decides.
INSTANTIATE_TEST_SUITE_P(Cases, LanguageChoice,
                         ::testing::Values(ChoiceCase{"DeviceUpperCase", "", "PT", "pt", true},
                                           ChoiceCase{"DeviceUnknown", "", "xx", "en", true},
                                           ChoiceCase{"DeviceSilent", "", "", "en", true},
                                           ChoiceCase{"DeviceBlank", "", "  ", "en", true},
                                           ChoiceCase{"SavedWinsOverDevice", "zh", "PT", "zh", false},
                                           ChoiceCase{"SavedNoLongerSupported", "de", "PT", "pt", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LanguageTest, SupportedLanguagesKeepTheOrderOfTheTableRow) {
    Boot();
    // The plain nlohmann json type sorts members by name, which would give ar, en, pt, zh, so the
    // order has to be kept while the table is read.
    const LanguageMgr::SupportTypes expected{{"en", "English"}, {"zh", "中文"}, {"pt", "Português"}, {"ar", "العربية"}};
    EXPECT_EQ(LanguageMgr::supportTypes(), expected);
    LanguageMgr::SetCurLanguageKey("pt");
    EXPECT_EQ(LanguageMgr::Instance().curLanguageName(), "Português");
}

TEST_F(LanguageTest, SettingTheCurrentCodeDoesNothingAndAnUnsupportedOneIsRefused) {
    Boot();
    // Makes the first choice here, so that its report is cleared below and the listener does not
    // count it.
    EXPECT_EQ(LanguageMgr::curLanguageKey(), "en");
    reported.clear();
    int changes = 0;
    LanguageMgr::Instance().listener.OnLanguageChange(this, [&] { ++changes; });

    LanguageMgr::SetCurLanguageKey("en");
    LanguageMgr::SetCurLanguageKey("de");
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(reported.empty());
    EXPECT_TRUE(HasLine(engine::log::Level::Error, "GameLanguage This language is not supported: de"));
    EXPECT_EQ(LanguageMgr::curLanguageKey(), "en");

    LanguageMgr::SetCurLanguageKey("zh");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(reported, std::vector<std::string>{"zh"});
    // The row's textKey is "Play#PLAY_BTN", yet the part before the # finds it, and the new
    // language applies at once.
    EXPECT_EQ(LanguageMgr::GetLanguageText("Play"), "开始");
}

// Lines break in the chosen language, from the first start on and after a restart.
TEST_F(LanguageTest, TheChosenLanguageSurvivesARestart) {
    Boot(kTable, "PT");
    EXPECT_EQ(LanguageMgr::curLanguageKey(), "pt");
    EXPECT_EQ(ui::UIConfig::language, "pt");
    LanguageMgr::SetCurLanguageKey("zh");
    EXPECT_EQ(ui::UIConfig::language, "zh");
    reported.clear();
    Restart();
    // This static setting outlives Restart(). Emptying it shows that taking up the saved choice
    // sets it again.
    ui::UIConfig::language.clear();
    EXPECT_EQ(LanguageMgr::curLanguageKey(), "zh");
    EXPECT_EQ(ui::UIConfig::language, "zh");
    EXPECT_TRUE(reported.empty());
}

TEST_F(LanguageTest, WithoutATableOnlyEnglishIsSupportedAndNothingIsLocalised) {
    Boot("");
    EXPECT_EQ(LanguageMgr::supportTypes(), (LanguageMgr::SupportTypes{{"en", "English"}}));
    EXPECT_EQ(LanguageMgr::curLanguageKey(), "en");
    EXPECT_EQ(LanguageMgr::GetLanguageText("Play"), "");
    EXPECT_TRUE(HasLine(engine::log::Level::Error, "key=Play"));
}

TEST_F(LanguageTest, AMalformedTableIsReportedAndTreatedAsMissing) {
    // The closing brace and bracket are left out, so the text is not valid JSON.
    Boot(R"([{"textKey": "languageName", "en": "English")");
    EXPECT_EQ(LanguageMgr::supportTypes(), (LanguageMgr::SupportTypes{{"en", "English"}}));
    EXPECT_TRUE(HasLine(engine::log::Level::Error, "language_config"));
}

TEST_F(LanguageTest, ATableWithoutEnglishFallsBackToItsFirstLanguage) {
    // Sorted by name, ja would come first; zh is chosen because it is written first.
    Boot(R"([{"textKey": "languageName", "zh": "中文", "ja": "日本語"}])", "xx");
    EXPECT_EQ(LanguageMgr::curLanguageKey(), "zh");
}

TEST_F(LanguageTest, WithLoggingOnRowsMissingALanguageAreReported) {
    // Has to be on before the table is loaded, or the missing texts would not be reported.
    Master::Util::SetIsLog(true);
    Boot(R"([{"textKey": "languageName", "en": "English", "zh": "中文"},
             {"textKey": "textFont", "en": ""},
             {"textKey": "Play", "en": "Play"}])");
    LanguageMgr::curLanguageKey();
    EXPECT_TRUE(HasLine(engine::log::Level::Error, "LoadLanguageConfigError:Play, miss:zh"));
    // The textFont row lacks zh as well, but gets no such report.
    EXPECT_FALSE(HasLine(engine::log::Level::Error, "LoadLanguageConfigError:textFont"));
    EXPECT_TRUE(HasLine(engine::log::Level::Debug, "LanguagePresenter->GameLanguage First Set --> en, Type=Default"));
}

}  // namespace
}  // namespace language_test
