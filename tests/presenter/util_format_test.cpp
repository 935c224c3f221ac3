/*
 * Pins the exact text Util produces for numbers, countdowns, log messages and lists, along with
 * its clock readings and the log switch. The number and countdown checks are tables run through
 * one static call, so a new case is one more row. The time zone, log switch and log sink are
 * shared by the whole process, so a test that changes one must reset it before it ends.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "presenter/util/Util.h"
#include "support/TestApp.h"

namespace {

using Master::Util;

struct NumberCase {
    double value;
    int keepCount;
    bool trim;
    const char* text;
};

TEST(UtilNumber, NumberToStringCutsInsteadOfRounding) {
    // Digits past keepCount are dropped toward zero, so -1.5 with none kept is -1, not -2.
    // Trimming removes trailing zeros and then a bare point: 1.005 cut to two places is 1.00,
    // shown as 1. The 0.3 row matters because the nearest double lies just below 0.3, so cutting
    // its exact binary value would give 0.2.
    const NumberCase cases[] = {
        {1.239, 2, false, "1.23"}, {1.2, 2, true, "1.2"},      {1.0, 2, true, "1"},
        {1.0, 2, false, "1.00"},   {-1.5, 0, false, "-1"},     {2.999, 0, true, "2"},
        {0.1234, 3, true, "0.123"}, {0.5, 3, true, "0.5"},     {0.0005, 3, true, "0"},
        {9.99999, 4, false, "9.9999"}, {0.29, 1, false, "0.2"}, {0.3, 1, true, "0.3"},
        {1.005, 2, true, "1"},      {123.456789, 5, false, "123.45678"},
        {123.4, 6, true, "123.4"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Util::NumberToString(c.value, c.keepCount, c.trim), c.text)
            << c.value << " keep " << c.keepCount << " trim " << c.trim;
}

TEST(UtilNumber, KmbtUnitsCutDigitsByGroup) {
    // Three digits survive, split by the size of the leading group: 1.23k, 12.3k, 123k. A minus
    // sign takes up one of those places, so -1234 keeps one decimal. No unit follows t, so its
    // leading group may reach four digits.
    const std::pair<const char*, const char*> cases[] = {
        {"999", "999"},           {"1000", "1.00k"},          {"1234", "1.23k"},
        {"12345", "12.3k"},       {"123456", "123k"},         {"1999999", "1.99m"},
        {"1234567890", "1.23b"},  {"123456789012", "123b"},   {"1234567890123", "1.23t"},
        {"12345678901234", "12.3t"}, {"123456789012345", "123t"}, {"1234567890123456", "1234t"},
        {"-1234", "-1.2k"},
    };
    for (const auto& [digits, text] : cases) EXPECT_EQ(Util::ToKMBTUnitString(std::string(digits)), text) << digits;
    EXPECT_EQ(Util::ToKMBTUnitString(int64_t{25000}), "25.0k");
}

TEST(UtilNumber, ThousandsGroupsOnlyPositiveValues) {
    EXPECT_EQ(Util::ToThousandsString(1234567), "1,234,567");
    EXPECT_EQ(Util::ToThousandsString(123456), "123,456");
    EXPECT_EQ(Util::ToThousandsString(1), "1");
    EXPECT_EQ(Util::ToThousandsString(0), "0");
    EXPECT_EQ(Util::ToThousandsString(-5000), "0");
}

TEST(UtilNumber, DotCharIsThePoint) { EXPECT_EQ(Util::GetDotChar(), '.'); }

struct CountdownCase {
    int64_t seconds;
    int maxCount;
    int format;
    const char* text;
};

TEST(UtilTime, FormatSecondsTakesThePartsThereIsRoomFor) {
    const int64_t day = 86400;
    // maxCount limits the parts, largest first, and the rest is cut: a day, an hour, a minute and
    // a second with room for three lose the second. Days appear only when there are some, while
    // hours stay even at zero. With no room at all, zero still gives text but 5 gives none.
    const CountdownCase cases[] = {
        {3725, 3, 0, "01h02m05s"},
        {day + 3600 + 60 + 1, 3, 0, "01d01h01m"},
        {day + 3600 + 60 + 1, 4, 0, "01d01h01m01s"},
        {59, 3, 1, "00:00:59"},
        {0, 0, 0, "0s"},
        {5, 0, 0, ""},
        {0, 3, 0, "00h00m00s"},
        {12 * day, 2, 1, "12:00:"},
        {36000, 1, 0, "10h"},
        {day - 1, 4, 0, "23h59m59s"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Util::FormatSeconds(c.seconds, c.maxCount, c.format), c.text) << c.seconds << " max " << c.maxCount;
}

TEST(UtilTime, TimeStampToDateReadsTheLocalZone) {
    const char* old = std::getenv("TZ");
    // Copied because setenv may invalidate the pointer getenv returned.
    const std::string saved = old ? old : "";
    // POSIX zone strings count hours west of UTC, so CST-8 is eight hours ahead and EST5 five
    // behind.
    setenv("TZ", "CST-8", 1);
    EXPECT_EQ(Util::TimeStampToDate(0).time_since_epoch().count(), 8 * 3600);
    setenv("TZ", "EST5", 1);
    EXPECT_EQ(Util::TimeStampToDate(86400).time_since_epoch().count(), 86400 - 5 * 3600);
    if (old) setenv("TZ", saved.c_str(), 1);
    else unsetenv("TZ");
}

TEST(UtilTime, LocalTimeStampFollowsTheAppsWallClock) {
    testing_support::TestApp app;
    EXPECT_EQ(Util::localTimeStamp(), 1767225600);
    EXPECT_EQ(Util::localTimeStampMill(), int64_t{1767225600} * 1000);
    app.Seconds(2.5);
    EXPECT_EQ(Util::localTimeStamp(), 1767225602);
    const auto date = std::chrono::sys_seconds{std::chrono::seconds{1767225600}} + std::chrono::milliseconds{1999};
    EXPECT_EQ(Util::DateToTimeStamp(date), 1767225601);
    EXPECT_EQ(Util::DateToTimeStampMill(date), int64_t{1767225601999});
}

TEST(UtilText, LogMessageJoinsValuesAfterTheTag) {
    const char* nothing = nullptr;
    EXPECT_EQ(Util::ToLogMessage("save", "GameData", 12, 1.5, true, nothing), "save->GameData, 12, 1.5, True, null");
    EXPECT_EQ(Util::ToLogMessage("tag"), "tag->");
    EXPECT_EQ(Util::ToLogMessage("t", std::string("a"), 'c', int64_t{-7}, false), "t->a, c, -7, False");
}

TEST(UtilText, ListToStrBracketsAndNull) {
    const std::vector<int> values{1, 2, 3};
    const std::vector<int> none;
    EXPECT_EQ(Util::ListToStr(&values), "[1,2,3]");
    EXPECT_EQ(Util::ListToStr(&none), "[]");
    EXPECT_EQ(Util::ListToStr<int>(nullptr), "null");
}

TEST(UtilText, EqualsIgnoreCaseIsOrdinal) {
    EXPECT_TRUE(Util::EqualsIgnoreCase("Gold", "gOLD"));
    EXPECT_FALSE(Util::EqualsIgnoreCase("Gold", "Golds"));
    EXPECT_FALSE(Util::EqualsIgnoreCase("Gold", "Cold"));
}

TEST(UtilLog, DebugLinesOnlyWhileLogIsOn) {
    std::vector<std::string> lines;
    engine::log::SetSink([&](engine::log::Level, std::string_view line) { lines.emplace_back(line); });
    Util::SetIsLog(false);
    Util::LogDebug("UpdateRunningState", "runningState:1");
    Util::SetIsLog(true);
    Util::LogDebug("UpdateRunningState", "runningState:2");
    Util::SetIsLog(false);
    // The sink writes into the local vector, so it is detached before that goes out of scope.
    engine::log::SetSink({});
    EXPECT_EQ(lines, std::vector<std::string>{"UpdateRunningState->runningState:2"});
}

}  // namespace
