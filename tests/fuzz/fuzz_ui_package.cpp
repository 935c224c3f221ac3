// Any text as a UI package's package.json: read into a package or refused with one error, never
// anything else. Every image it names is a small SVG, so the reading gets past the pictures.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "ui/PackageReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const ui::UIPackage::FileSource files = [&](const std::string&, const std::string& path) -> std::optional<std::string> {
        if (path == "package.json") return text;
        if (path.ends_with(".svg")) return std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="2"/>)");
        return std::nullopt;
    };
    try {
        (void)ui::PackageReader::Read("Fuzz", "fairygui/Fuzz", files);
    } catch (const std::runtime_error&) {
        // the documented refusal
    }
    return 0;
}
