/*
 * Translates DOM key values into the engine's key names and sorts keys into typed text, browser
 * keys and valid names. KeyName tries the rename table first, then single printable characters,
 * then the names kept as they are, and gives an empty string for the rest. IsKeyName tests the
 * same sets from the other side, so a key added to one must be added to the other.
 */
#include "engine/web/WebKeys.h"

#include <cctype>
#include <cstdlib>
#include <map>

#include "engine/Keys.h"

namespace engine {
namespace {

// DOM key values whose desktop names differ; sided keys get their side.
const std::map<std::string, std::string>& Renamed() {
    static const std::map<std::string, std::string> names = {
        {" ", "Space"}, {"Enter", "Return"}, {"ArrowLeft", "Left"}, {"ArrowRight", "Right"}, {"ArrowUp", "Up"},
        {"ArrowDown", "Down"}, {"Shift", "Shift"}, {"Control", "Ctrl"}, {"Alt", "Alt"}, {"Meta", "GUI"},
    };
    return names;
}

// Named keys that keep their DOM name.
bool Named(const std::string& key) {
    static const char* const names[] = {"Escape", "Backspace", "Tab", "Delete", "Insert", "Home", "End", "PageUp",
                                        "PageDown", "CapsLock"};
    for (const char* n : names)
        if (key == n) return true;
    return false;
}

bool FunctionKey(const std::string& name) {
    if (name.size() < 2 || name.size() > 3 || name[0] != 'F') return false;
    const int n = std::atoi(name.c_str() + 1);
    // Rebuilding the name refuses what atoi lets through: "F05" and "F5x" both read as 5 but
    // differ from "F5".
    return n >= 1 && n <= 12 && name == "F" + std::to_string(n);
}

// One printable ASCII character: letters by their capital, as the desktop names them.
bool Printable(const std::string& key) { return key.size() == 1 && key[0] > ' ' && key[0] < 0x7f; }

}  // namespace

std::string KeyName(const std::string& key, unsigned long location) {
    std::string name = key;
    if (auto it = Renamed().find(key); it != Renamed().end()) name = it->second;
    else if (Printable(key)) return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(key[0]))));
    else if (!Named(key) && !FunctionKey(key)) return {};
    // Location 2 is the right-hand key; any other value, including 0 for no side, counts as left.
    // "Control" at location 2 becomes "Right Ctrl".
    if (name == "Shift" || name == "Ctrl" || name == "Alt" || name == "GUI") name = (location == 2 ? "Right " : "Left ") + name;
    return name;
}

bool IsTypedText(const std::string& key) {
    if (key == " ") return true;
    if (key.empty()) return false;
    // One code point: its UTF-8 lead byte tells the length.
    const auto lead = static_cast<unsigned char>(key[0]);
    // "é" starts with 0xC3, so its length is 2 and matches the string; "Enter" starts with an
    // ASCII byte, so 1 is expected against 5 and it is no text.
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
    return key.size() == length && (lead >= 0x80 || Printable(key));
}

bool IsBrowserKey(const std::string& name) { return FunctionKey(name); }

// Accepts only names KeyName can return: "Left Ctrl" and "A" pass, a bare "Ctrl" and "a" do not.
bool IsKeyName(const std::string& name) {
    if (name == "Space" || name == "Return" || name == "Left" || name == "Right" || name == "Up" || name == "Down")
        return true;
    for (const char* side : {"Left ", "Right "})
        for (const char* key : {"Shift", "Ctrl", "Alt", "GUI"})
            if (name == std::string(side) + key) return true;
    if (Named(name) || FunctionKey(name)) return true;
    return Printable(name) && !(name[0] >= 'a' && name[0] <= 'z');
}

}  // namespace engine
