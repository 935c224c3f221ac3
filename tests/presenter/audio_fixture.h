#pragma once
// A headless app (silent audio that records what it plays) over a throw-away assets folder with a
// few small WAV clips, the audio and vibration managers on a "[GPlayer]" object, and the log lines.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "presenter/audio/SAudioManager.h"
#include "presenter/audio/SVibrationManager.h"
#include "presenter/runtime/SPlayer.h"
#include "support/TestApp.h"

namespace audio_test {

using Master::SAudioManager;
using Master::SVibrationManager;

// A short mono 16-bit silent clip.
inline void WriteWav(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    auto put = [&](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
    };
    constexpr uint32_t samples = 800;
    out << "RIFF";
    put(36 + samples * 2, 4);
    out << "WAVEfmt ";
    put(16, 4), put(1, 2), put(1, 2), put(8000, 4), put(16000, 4), put(2, 2), put(16, 2);
    out << "data";
    put(samples * 2, 4);
    for (uint32_t i = 0; i < samples; ++i) put(0, 2);
}

class AudioTest : public ::testing::Test {
protected:
    AudioTest() {
        for (const char* clip : {"BGM", "Merge3", "coin", "combo/combo_1"}) WriteWav(assets() / "Audio" / (std::string(clip) + ".wav"));
        engine::log::SetSink([this](engine::log::Level level, std::string_view line) { lines.emplace_back(level, line); });
        testing_support::TestAppOptions options;
        options.assetsDir = assets();
        options.log = true;  // the engine logs vibration pulses only then
        app_ = std::make_unique<testing_support::TestApp>(options);
        Attach();
    }
    ~AudioTest() override {
        app_.reset();
        engine::log::SetSink({});
    }

    // As the player closing the game and starting it again, on the same data.
    void Restart() {
        app_->Restart();
        Attach();
    }

    std::filesystem::path assets() const { return dir_.path() / "assets"; }
    testing_support::TestApp& app() { return *app_; }
    SAudioManager& audio() { return *SAudioManager::instance(); }
    SVibrationManager& vibration() { return *SVibrationManager::instance(); }
    std::vector<std::string> Played() { return app_->app().audio().TakePlayed(); }
    // Pulse lengths logged since the last call.
    std::vector<int> Pulses() {
        std::vector<int> pulses;
        for (const auto& [level, line] : lines)
            if (line.rfind("Vibrate -> ", 0) == 0) pulses.push_back(std::stoi(line.substr(11)));
        lines.clear();
        return pulses;
    }
    bool HasError(std::string_view part) const {
        return std::any_of(lines.begin(), lines.end(), [&](const auto& line) {
            return line.first == engine::log::Level::Error && line.second.find(part) != std::string::npos;
        });
    }

    std::vector<std::pair<engine::log::Level, std::string>> lines;

private:
    void Attach() {
        engine::SceneManager& scenes = app_->app().scenes();
        engine::GameObject& player = scenes.CreateGameObject("[GPlayer]");
        scenes.DontDestroyOnLoad(player);
        player.AddComponent<SAudioManager>();
        player.AddComponent<SVibrationManager>();
        app_->Frames(1);
        Played();
    }

    testing_support::TempDir dir_{"audio"};
    std::unique_ptr<testing_support::TestApp> app_;
};

}  // namespace audio_test
