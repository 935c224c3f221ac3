/*
 * Runs the same rate-limit cases against UI sounds and vibrations, since both promise the same
 * rule. The parameter picks the manager, and play() counts what got through from the clips played
 * or the pulses logged; time passes only through the app's simulated seconds.
 */
#include "audio_fixture.h"

namespace audio_test {
namespace {

enum class Kind { Sounds, Vibrations };

// Plays of one key: at most `limit` at once, a credit coming back every `duration` seconds.
class RateLimit : public AudioTest, public ::testing::WithParamInterface<Kind> {
protected:
    // How many of `times` plays got through.
    int play(int times, float duration, int limit) {
        // Drops what earlier calls left behind, so the count covers this batch alone.
        lines.clear();
        Played();
        for (int i = 0; i < times; ++i) {
            if (GetParam() == Kind::Sounds) SAudioManager::PlayUISoundLimit("Audio/coin", duration, limit);
            else SVibrationManager::ShortVibrateLimit("coin", duration, limit);
        }
        if (GetParam() == Kind::Sounds) return static_cast<int>(Played().size());
        const std::vector<int> pulses = Pulses();
        return static_cast<int>(std::count(pulses.begin(), pulses.end(), SVibrationManager::kDefaultMilliseconds));
    }
};

// Both credits are taken at the same moment but return one by one: at 0.6 seconds one play passes,
// not two. By 1.7 seconds two more are back.
TEST_P(RateLimit, LetsThroughTheLimitThenOneMorePerDuration) {
    EXPECT_EQ(play(5, 0.5f, 2), 2);
    app().Seconds(0.4);
    EXPECT_EQ(play(3, 0.5f, 2), 0);
    app().Seconds(0.2);  // one credit back
    EXPECT_EQ(play(3, 0.5f, 2), 1);
    app().Seconds(1.1);  // two more
    EXPECT_EQ(play(3, 0.5f, 2), 2);
}

TEST_P(RateLimit, TheLatestLimitAskedForAKeyApplies) {
    EXPECT_EQ(play(2, 0.5f, 2), 2);
    // Two plays are still counted, so a limit of 4 leaves room for 2; the next line then meets 4
    // counted plays against a limit of 1.
    EXPECT_EQ(play(3, 0.5f, 4), 2);
    EXPECT_EQ(play(1, 0.5f, 1), 0);
}

TEST_P(RateLimit, CreditsNeverGoBelowZero) {
    EXPECT_EQ(play(1, 0.1f, 2), 1);
    // Twenty durations pass for a single play, yet no credit is saved up beyond the limit of 2.
    app().Seconds(2);
    EXPECT_EQ(play(5, 0.1f, 2), 2);
}

INSTANTIATE_TEST_SUITE_P(Kinds, RateLimit, ::testing::Values(Kind::Sounds, Kind::Vibrations),
                         [](const auto& info) { return info.param == Kind::Sounds ? "Sounds" : "Vibrations"; });

TEST_F(AudioTest, ShortVibrationsAreLightPulsesOnlyWhileSwitchedOn) {
    Pulses();
    SVibrationManager::ShortVibrate();
    SVibrationManager::LongVibrate();
    EXPECT_EQ(Pulses(), (std::vector<int>{SVibrationManager::kShortMilliseconds, SVibrationManager::kDefaultMilliseconds}));

    vibration().SetIsVibrationOpen(false);
    SVibrationManager::ShortVibrate();
    SVibrationManager::LongVibrate();
    SVibrationManager::ShortVibrateLimit("coin", 1, 3);
    EXPECT_EQ(Pulses(), std::vector<int>{});
    // Calls made while switched off leave no entry, so they use up no credit.
    EXPECT_TRUE(vibration().limits().items().empty());
}

}  // namespace
}  // namespace audio_test
