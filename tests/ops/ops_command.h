#pragma once
// The operator commands as an operator runs them: the real `mergeup` binary, its exit code and what
// it printed on standard error.
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace ops_test {

struct Outcome {
    int exitCode = -1;   // -1: killed by a signal
    std::string err;
    int errLines() const { return static_cast<int>(std::count(err.begin(), err.end(), '\n')); }
};

// `shell` goes before the command (e.g. a limit for it); a command that hangs is stopped after 20 s.
inline Outcome RunOps(const std::string& args, const std::filesystem::path& scratch, const std::string& shell = "") {
    const std::filesystem::path err = scratch / "stderr";
    const std::string command = shell + "exec timeout 20 " + MERGEUP_BINARY + " " + args + " >/dev/null 2>" + err.string();
    const int status = std::system(command.c_str());
    Outcome outcome;
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ostringstream text;
    text << std::ifstream(err).rdbuf();
    outcome.err = text.str();
    return outcome;
}

}  // namespace ops_test
