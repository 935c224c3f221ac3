// The build and the sound synthesiser as a packager or developer runs them.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

#include "support/TestApp.h"

namespace {

using testing_support::TempDir;

struct Result {
    int exitCode;
    std::string output;
};

// Runs a command in `dir`; stderr is folded into the output.
Result RunIn(const std::filesystem::path& dir, const std::string& command) {
    const std::string cmd = "cd '" + dir.string() + "' && " + command + " 2>&1";
    FILE* pipe = popen(cmd.c_str(), "r");
    std::string out;
    std::array<char, 4096> buf{};
    while (std::size_t n = fread(buf.data(), 1, buf.size(), pipe)) out.append(buf.data(), n);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// Options are options: none of them is taken for the output folder.
TEST(SynthCommand, OptionsAreParsedAndOnlyAFolderIsWrittenTo) {
    TempDir dir("synth");
    const std::string synth = MERGEUP_SYNTH;
    const Result help = RunIn(dir.path(), synth + " --help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("AUDIO_FOLDER"), std::string::npos) << help.output;
    for (const char* bad : {"--no-such-option", "", "a b"}) {
        const Result r = RunIn(dir.path(), synth + " " + bad);
        EXPECT_NE(r.exitCode, 0) << bad;
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << "nothing written for a refused command line";
}

// A packager's Release build must not stop at a warning; `make` and CI turn warnings into errors.
TEST(BuildOptions, AReleaseConfigurationDoesNotTreatWarningsAsErrors) {
    TempDir dir("release");
    const Result r = RunIn(dir.path(), std::string(MERGEUP_CMAKE) + " -S '" + MERGEUP_SOURCE_DIR +
                                         "' -B . -DCMAKE_BUILD_TYPE=Release -DCMAKE_EXPORT_COMPILE_COMMANDS=ON");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::ifstream commands(dir.path() / "compile_commands.json");
    const std::string text((std::istreambuf_iterator<char>(commands)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("-O3"), std::string::npos);
    EXPECT_EQ(text.find("-Werror"), std::string::npos);
    std::ifstream makefile(std::filesystem::path(MERGEUP_SOURCE_DIR) / "Makefile");
    const std::string make((std::istreambuf_iterator<char>(makefile)), std::istreambuf_iterator<char>());
    EXPECT_NE(make.find("-DMERGEUP_WERROR=ON"), std::string::npos) << "make still builds with warnings as errors";
}

}  // namespace
