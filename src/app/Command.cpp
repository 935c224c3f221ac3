/*
 * Turns the command line into one run and its outcome into an exit code. Main registers the
 * options and subcommands, parses, and hands over to a subcommand when one was given; otherwise it
 * checks the option combination, installs the host settings and calls RunGame. RunGame fixes the
 * start values, builds and boots the app, plays it by script, frame count or open-ended loop, and
 * then writes the requested files.
 */
#include "app/Command.h"

#include <CLI/CLI.hpp>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/BoardCommand.h"
#include "app/Boot.h"
#include "app/BotBoardSession.h"
#include "app/Fatal.h"
#include "app/FrameTimes.h"
#include "app/PackCommand.h"
#include "app/Recorder.h"
#include "app/Scenes.h"
#include "app/Script.h"
#include "engine/App.h"
#include "engine/DefaultAssets.h"
#include "engine/Log.h"
#include "ops/CheckConfig.h"
#include "ops/Simulate.h"
#include "sdk/bridge/HostSettings.h"

namespace app {
namespace {

// CLI11 writes straight into these fields, app included, so the object has to outlive the parse.
// An empty string or optional is taken as an option that was not given.
struct RunOptions {
    engine::AppOptions app;
    std::optional<int> frames;
    std::string script;
    std::string screenshot;
    std::string frameTimes;
    std::string record;
    std::string hostSettings;
};

// A command line that asks for nothing runnable is told where it was typed.
int Fail(const std::string& line, int code) { return TellFatal(RunKind::Headless, line, code); }

void AddCommonOptions(CLI::App& cli, RunOptions& o) {
    cli.add_option("--data-dir", o.app.dataDir, "Folder of the preference store (default: the per-user data folder)");
    cli.add_option("--assets", o.app.assetsDir, "Folder of the game's assets");
    cli.add_option("--seed", o.app.seed, "Fixes every random draw");
    // Up to the end of year 9999: milliseconds of it still fit every clock sum.
    cli.add_option("--now", o.app.nowUnixSeconds, "Headless: the wall clock's start, in Unix seconds")
        ->check(CLI::Range(int64_t{0}, int64_t{253402300799}));
    cli.add_flag("--log", o.app.log, "Debug logging");
    cli.add_option("--host-settings", o.hostSettings, "What the simulated native host answers (docs/host-settings.md)");
}

// A player's game unless a tester names other settings: logging, the test panel and test answers
// are asked for, never the default.
std::string PlayerHostSettings(const RunOptions& o) {
    // Follows --assets, so another assets folder also brings its own player settings.
    const std::filesystem::path assets = o.app.assetsDir.empty() ? engine::DefaultAssetsDir() : o.app.assetsDir;
    return (assets / "host-settings/player.json").string();
}

// Frames or a script, then the final screenshot; the app quits at the end either way.
int RunGame(RunOptions& o) {
    std::vector<ScriptStep> steps;
    if (!o.script.empty()) steps = LoadScript(o.script);
    // This call and the next change o.app, so they must come before the app is built from it: the
    // script's start values first, then what a recording needs fixed.
    ApplyScriptStart(steps, o.app);
    if (!o.record.empty()) Recorder::FixStart(o.app);
    engine::App game(o.app);
    Boot(game);
    std::optional<Recorder> recorder;
    // Attached before the start scene loads; declared after game, so it is destroyed before it.
    if (!o.record.empty()) recorder.emplace(game, o.app);
    FrameTimes frameTimes;
    if (!o.frameTimes.empty()) frameTimes.Install(game);
    game.scenes().LoadScene(StartScene());
    // A file that cannot be written sets this to false rather than returning, so the later files
    // are still tried.
    bool ok = true;
    // A script wins over --frames. With --frames 0 the scene is loaded but not stepped here, and
    // the writing below still takes place.
    if (!o.script.empty()) ok = RunScript(game, steps);
    else if (o.frames) for (int i = 0; i < *o.frames && !game.quitRequested(); ++i) game.Step();
    else game.Run();
    // A failed game writes no screenshot, though its recording is still written further down.
    if (!game.failure() && !o.screenshot.empty() && !game.SaveScreenshot(o.screenshot)) {
        std::fprintf(stderr, "mergeup: cannot write %s\n", o.screenshot.c_str());
        ok = false;
    }
    game.Quit();
    // Also when the run failed: that is the session a report needs most.
    if (recorder && !recorder->Write(o.record)) {
        std::fprintf(stderr, "mergeup: cannot write %s\n", o.record.c_str());
        ok = false;
    }
    // Thrown only now, after Quit and the recording, so that Main reports it and exits with 1; the
    // frame times are then not written.
    if (game.failure()) throw std::runtime_error(*game.failure());
    if (!o.frameTimes.empty() && !frameTimes.Write(o.frameTimes)) {
        std::fprintf(stderr, "mergeup: cannot write %s\n", o.frameTimes.c_str());
        ok = false;
    }
    return ok ? 0 : 1;
}

}  // namespace

int Main(int argc, char** argv, const BuildInfo& build) {
    CLI::App cli{"Mergeup: shoot numbered blocks up the board and merge them."};
    cli.name("mergeup");
    cli.set_version_flag("--version", std::string("mergeup ") + build.version + " (commit " + build.commit + ")",
                         "Print the version and the commit it was built from");
    RunOptions o;
    AddCommonOptions(cli, o);
    cli.add_flag("--headless", o.app.headless, "Run without a window on the virtual clock");
    cli.add_option("--frames", o.frames, "Run this many frames, then quit")
        ->check(CLI::Range(0, std::numeric_limits<int>::max()));
    cli.add_option("--script", o.script, "Play a JSON script of steps, then quit");
    cli.add_option("--screenshot", o.screenshot, "At the end, write the whole screen at design size to this PNG");
    cli.add_option("--record", o.record, "Write the session as a script that --headless --script replays");
    cli.add_option("--frame-times", o.frameTimes, "At the end, write each frame's wall-clock milliseconds to this file");
    PackOptions pack;
    CLI::App* packCommand = AddPackCommand(cli, pack);
    BoardOptions board;
    CLI::App* boardCommand = AddBoardCommand(cli, board);
    ops::CheckConfigOptions checkConfig;
    CLI::App* checkConfigCommand = ops::AddCheckConfigCommand(cli, checkConfig);
    ops::SimulateOptions simulate;
    CLI::App* simulateCommand = ops::AddSimulateCommand(cli, simulate);
    try {
        // CLI::Success derives from CLI::ParseError, so its handler must stand first; otherwise
        // --help would end as a bad command line with 2.
        cli.parse(argc, argv);
    } catch (const CLI::Success& e) {  // --help or --version
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        return Fail(e.what(), 2);
    }
    // Subcommands return before the option checks and host settings below, which concern only the
    // game itself.
    if (packCommand->parsed()) return RunPack(pack);
    if (boardCommand->parsed()) return RunBoard(board);
    if (checkConfigCommand->parsed()) return ops::RunCheckConfig(checkConfig);
    simulate.build = std::string(build.version) + " (commit " + build.commit + ")";
    if (simulateCommand->parsed()) return ops::RunSimulate(simulate, MakeBotBoard);
    if (o.app.nowUnixSeconds && !o.app.headless) return Fail("--now needs --headless", 2);
    // Past this check, the open-ended Run() in RunGame is reached only with a window.
    if (o.app.headless && !o.frames && o.script.empty()) return Fail("--headless needs --frames or --script", 2);
    const RunKind kind = o.app.headless ? RunKind::Headless : RunKind::Window;
    try {
        // Settings go in before RunGame builds the app. A file that cannot be loaded counts as bad
        // input, so it exits with 2, not 1.
        Quarn::InstallHostSettings(Quarn::LoadHostSettings(o.hostSettings.empty() ? PlayerHostSettings(o) : o.hostSettings));
    } catch (const std::exception& e) {
        return TellFatal(kind, e.what(), 2);
    }
    try {
        return RunGame(o);
    } catch (const ScriptError& e) {
        return TellFatal(kind, "script " + o.script + ": " + e.what(), 2);
    } catch (const std::exception& e) {
        return TellFatal(kind, e.what(), 1);
    }
}

}  // namespace app
