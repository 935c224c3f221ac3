/*
 * Splits marked-up text into runs of uniform style plus a list of link tags. The parser keeps a
 * stack of open tags whose top describes the text being gathered; a tag that is accepted first
 * flushes that text as a run, then pushes or pops. Rejected tags stay in the text.
 */
#include "ui/RichText.h"

#include <cstdlib>

namespace ui {
namespace {

// Holds the complete style in force, not a difference, so closing a tag is a plain pop. A link of
// -1 means none.
struct Open {
    std::string tag;
    engine::TextStyle style;
    int link;
    bool underline;
};

class Parser {
public:
    // This base entry is never popped, so back() is valid throughout.
    explicit Parser(const engine::TextStyle& base) { stack_.push_back({"", base, -1, false}); }

    RichText Run(const std::string& s) {
        for (size_t i = 0; i < s.size();) {
            size_t close = s[i] == '[' ? s.find(']', i) : std::string::npos;
            // On rejection only the "[" is consumed and scanning resumes right after it, so
            // "[[b]hi" shows one bracket and then bold text.
            if (close == std::string::npos || !Tag(s.substr(i + 1, close - i - 1), s, close + 1)) {
                text_ += s[i++];
                continue;
            }
            i = close + 1;
        }
        Flush();
        return std::move(out_);
    }

private:
    // Applies one tag; false when it is not markup (it is then shown as text).
    bool Tag(const std::string& tag, const std::string& s, size_t after) {
        if (!tag.empty() && tag[0] == '/') {
            // Only the innermost tag can be closed: in "[b][u]x[/b]" the "[/b]" is shown as text.
            // The size test protects the base entry, whose empty tag "[/]" would match.
            if (stack_.size() < 2 || stack_.back().tag != tag.substr(1)) return false;
            Flush();
            stack_.pop_back();
            return true;
        }
        size_t eq = tag.find('=');
        std::string name = tag.substr(0, eq), value = eq == std::string::npos ? "" : tag.substr(eq + 1);
        Open next = stack_.back();
        next.tag = name;
        if (name == "b" && value.empty()) next.style.bold = true;
        else if (name == "u" && value.empty()) next.underline = true;
        else if (name == "color") {
            auto c = engine::Color::FromHex(value);
            if (!c) return false;
            next.style.color = *c;
        } else if (name == "size") {
            // strtof gives 0 when there is no number, so "size=abc" is rejected.
            float size = std::strtof(value.c_str(), nullptr);
            if (size <= 0) return false;
            next.style.size = size;
        } else if (name == "url") {
            // The text is only looked at, not skipped: "[url]home[/url]" gets the tag "home" and
            // still shows "home".
            if (value.empty()) {
                size_t end = s.find("[/url]", after);
                value = s.substr(after, end == std::string::npos ? std::string::npos : end - after);
            }
            next.link = static_cast<int>(out_.links.size());
            next.underline = true;
            out_.links.push_back(value);
        } else {
            return false;
        }
        // Must precede the push, as Flush takes its style from the top of the stack.
        Flush();
        stack_.push_back(next);
        return true;
    }

    void Flush() {
        if (text_.empty()) return;
        const Open& top = stack_.back();
        out_.runs.push_back({std::move(text_), top.style, top.link, top.underline});
        // A moved-from string has unspecified content, so it is emptied explicitly.
        text_.clear();
    }

    std::vector<Open> stack_;
    std::string text_;
    RichText out_;
};

}  // namespace

RichText ParseRichText(const std::string& markup, const engine::TextStyle& base) {
    RichText rich = Parser(base).Run(markup);
    // Gives callers at least one run, carrying the base style, even for empty markup.
    if (rich.runs.empty()) rich.runs.push_back({"", base, -1, false});
    return rich;
}

}  // namespace ui
