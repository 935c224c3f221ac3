/*
 * Checks the music, sound and vibration switches, how they persist across a restart, and which
 * sounds pass while the game is held or the manager paused. Played() hands over the clips since
 * its last call and forgets them, so a bare call marks the point from which the next check counts.
 * Music, game sounds and interface sounds follow different rules, and the cases set them against
 * each other.
 */
#include "audio_fixture.h"

namespace audio_test {
namespace {

using Names = std::vector<std::string>;

// One switch as its preference key and two plain functions. They ask for instance() on each call
// because a restart puts new managers in place, and a pointer kept from before would be stale.
struct SwitchCase {
    const char* key;
    bool (*get)();
    void (*set)(bool);
};

class AudioSwitch : public AudioTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(AudioSwitch, IsOnUntilSwitchedOffAndPersistsAsOneOrZero) {
    const SwitchCase& c = GetParam();
    EXPECT_TRUE(c.get());
    // Reading the default must not store it.
    EXPECT_FALSE(app().prefs().HasKey(c.key));

    c.set(false);
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(app().prefs().GetInt(c.key, -1), 0);
    Restart();
    EXPECT_FALSE(c.get());

    c.set(true);
    EXPECT_EQ(app().prefs().GetInt(c.key, -1), 1);
    Restart();
    EXPECT_TRUE(c.get());
}

INSTANTIATE_TEST_SUITE_P(
    Switches, AudioSwitch,
    ::testing::Values(
        SwitchCase{SAudioManager::S_PREF_MUSIC_OPEN, [] { return SAudioManager::instance()->isMusicOpen(); },
                   [](bool on) { SAudioManager::instance()->SetIsMusicOpen(on); }},
        SwitchCase{SAudioManager::S_PREF_SOUND_OPEN, [] { return SAudioManager::instance()->isSoundOpen(); },
                   [](bool on) { SAudioManager::instance()->SetIsSoundOpen(on); }},
        SwitchCase{SVibrationManager::S_PREF_VIBRATION_OPEN, [] { return SVibrationManager::instance()->isVibrationOpen(); },
                   [](bool on) { SVibrationManager::instance()->SetIsVibrationOpen(on); }}),
    [](const auto& info) { return std::string(info.param.key); });

TEST_F(AudioTest, MusicSwitchedOffAndOnRestartsTheLastMusic) {
    audio().SetIsMusicOpen(false);
    audio().SetIsMusicOpen(true);
    EXPECT_EQ(Played(), Names{});  // nothing was asked for yet

    SAudioManager::PlayMusic("Audio/BGM");
    EXPECT_EQ(Played(), Names{"BGM"});
    EXPECT_EQ(SAudioManager::currentMusicName(), "Audio/BGM");
    audio().SetIsMusicOpen(false);
    audio().SetIsMusicOpen(true);
    // Exactly one start: switching off plays nothing, and switching on begins the remembered music
    // again.
    EXPECT_EQ(Played(), Names{"BGM"});
}

TEST_F(AudioTest, MusicAskedForWhileSwitchedOffStartsWhenSwitchedOn) {
    audio().SetIsMusicOpen(false);
    SAudioManager::PlayMusic(SAudioManager::LoadClip("Audio/BGM"));
    EXPECT_EQ(Played(), Names{});
    // Music given as a clip is known by the clip's own name, without the folder that a path
    // request keeps.
    EXPECT_EQ(SAudioManager::currentMusicName(), "BGM");
    audio().SetIsMusicOpen(true);
    EXPECT_EQ(Played(), Names{"BGM"});
}

TEST_F(AudioTest, MissingMusicIsReportedAndTheCurrentMusicGoesOn) {
    SAudioManager::PlayMusic("Audio/BGM");
    SAudioManager::PlayMusic("Audio/Nope");
    EXPECT_TRUE(HasError("AudioManager->PlayMusic not found audio:Audio/Nope"));
    // A failed request leaves the remembered name alone, so the switch below restarts BGM and not
    // the missing clip.
    EXPECT_EQ(SAudioManager::currentMusicName(), "Audio/BGM");
    Played();
    audio().SetIsMusicOpen(false);
    audio().SetIsMusicOpen(true);
    EXPECT_EQ(Played(), Names{"BGM"});
}

TEST_F(AudioTest, SoundSwitchedOffSilencesEveryOneShotButNotTheMusic) {
    audio().SetIsSoundOpen(false);
    SAudioManager::PlaySound("Audio/Merge3");
    SAudioManager::PlayUISound("Audio/coin");
    SAudioManager::PlayUISoundLimit("Audio/coin", 1, 3);
    SAudioManager::PlayMusic("Audio/BGM");
    EXPECT_EQ(Played(), Names{"BGM"});
}

TEST_F(AudioTest, MissingSoundsPlayNothingAndOnlyTheLimitedFormReportsThem) {
    SAudioManager::PlaySound("Audio/Nope");
    SAudioManager::PlayUISound("Audio/Nope");
    SAudioManager::PlaySound(engine::AudioClipPtr{});
    // Checked before the limited call, because logged lines stay and its error would be found here
    // too.
    EXPECT_FALSE(HasError("Nope"));
    SAudioManager::PlayUISoundLimit("Audio/Nope", 1, 3);
    EXPECT_TRUE(HasError("AudioManager->not found audio:Audio/Nope"));
    EXPECT_EQ(Played(), Names{});
}

TEST_F(AudioTest, WhileTheGameIsHeldGameSoundsStopButMusicAndInterfaceSoundsGoOn) {
    SAudioManager::PlayMusic("Audio/BGM");
    Played();
    Master::SPlayer::AddPauseGame();  // a dialog opened
    EXPECT_TRUE(audio().listenerPaused());
    SAudioManager::PlaySound("Audio/combo/combo_1");
    SAudioManager::PlayUISound("Audio/coin");
    EXPECT_EQ(Played(), Names{"coin"});
    // A held game pauses only the manager's listener; the engine's audio keeps running, which lets
    // music and interface sounds through.
    EXPECT_FALSE(app().app().audio().paused());

    Master::SPlayer::CostPauseGame();
    SAudioManager::PlaySound("Audio/combo/combo_1");
    // One combo_1 only: the sound asked for during the hold was dropped, not queued.
    EXPECT_EQ(Played(), Names{"combo_1"});
}

TEST_F(AudioTest, WithSoundOffTheHeldGameLeavesTheListenerAlone) {
    audio().SetIsSoundOpen(false);
    Master::SPlayer::AddPauseGame();
    EXPECT_FALSE(audio().listenerPaused());
    audio().SetIsSoundOpen(true);
    // The game is still held here. The listener was not paused when the hold began, and switching
    // sound on does not make up for it, so the game sound plays.
    SAudioManager::PlaySound("Audio/Merge3");
    EXPECT_EQ(Played(), Names{"Merge3"});
    Master::SPlayer::CostPauseGame();
}

TEST_F(AudioTest, PausedManagerSilencesEverythingUntilResumed) {
    SAudioManager::Pause();
    EXPECT_TRUE(app().app().audio().paused());
    SAudioManager::PlaySound("Audio/Merge3");
    SAudioManager::PlayUISound("Audio/coin");
    SAudioManager::PlayUISoundLimit("Audio/coin", 1, 3);
    EXPECT_EQ(Played(), Names{});
    // Nothing is counted while paused, so the limited sound has its full credit after Resume.
    EXPECT_TRUE(audio().uiLimitSounds().items().empty());

    SAudioManager::Resume();
    EXPECT_FALSE(app().app().audio().paused());
    SAudioManager::PlayUISound("Audio/coin");
    EXPECT_EQ(Played(), Names{"coin"});
}

}  // namespace
}  // namespace audio_test
