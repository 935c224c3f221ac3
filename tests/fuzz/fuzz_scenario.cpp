// Any text as a board scenario: a scenario or one ScenarioError.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/BoardScenario.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        app::ParseScenario(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const app::ScenarioError&) {
    }
    return 0;
}
