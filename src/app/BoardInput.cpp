/*
 * Cuts an input stream into pieces without reading past the line that completes each one.
 * ReadScenarioText takes whole lines until the brackets balance, and ReadShotLine then carries on
 * from the same stream, so the scenario has to be read first.
 */
#include "app/BoardInput.h"

namespace app {
namespace {

bool Blank(const std::string& line) { return line.find_first_not_of(" \t\r") == std::string::npos; }

// Follows the nesting of a JSON text character by character; brackets inside strings do not count.
class Nesting {
public:
    void Feed(char c) {
        if (inString_) {
            // In "a\"b" the backslash sets escaped_, which keeps the second quote from ending the
            // string; the old value must be read before the next line replaces it.
            inString_ = escaped_ || c != '"';
            escaped_ = !escaped_ && c == '\\';
        } else if (c == '"') {
            inString_ = true;
        } else if (c == '{' || c == '[') {
            ++depth_;
            opened_ = true;
        } else if ((c == '}' || c == ']') && depth_ > 0) {
            --depth_;
        }
    }
    bool Closed() const { return opened_ && depth_ == 0; }
    bool Open() const { return depth_ > 0 || inString_; }

private:
    int depth_ = 0;
    bool opened_ = false;
    bool inString_ = false;
    bool escaped_ = false;
};

}  // namespace

std::string ReadScenarioText(std::istream& in) {
    std::string text;
    Nesting nesting;
    for (std::string line; std::getline(in, line);) {
        text += line + '\n';
        for (char c : line) nesting.Feed(c);
        // Blank lines ahead of the text do not end it, while a bare 5 does.
        if (nesting.Closed() || (!nesting.Open() && !Blank(line))) break;
    }
    return text;
}

std::optional<std::string> ReadShotLine(std::istream& in) {
    for (std::string line; std::getline(in, line);)
        if (!Blank(line)) return line;
    return std::nullopt;
}

}  // namespace app
