#include "app/Fatal.h"

#include <cstdio>
#include <utility>

#include "engine/ErrorBox.h"

namespace app {
namespace {

// No box shown (no display): the line on standard error is all there is to tell, and it is told.
void EngineBox(const std::string& line) { engine::ShowErrorBox("Mergeup", "Mergeup cannot go on:\n" + line); }

std::function<void(const std::string&)>& Box() {
    static std::function<void(const std::string&)> box = EngineBox;
    return box;
}

}  // namespace

int TellFatal(RunKind kind, const std::string& line, int code) {
    std::fprintf(stderr, "mergeup: %s\n", line.c_str());
    std::fflush(stderr);
    if (kind == RunKind::Window) Box()(line);
    return code;
}

void SetFatalBox(std::function<void(const std::string&)> box) { Box() = box ? std::move(box) : EngineBox; }

}  // namespace app
