#include "ui/TextMeasure.h"

#include <memory>
#include <string>
#include <unordered_map>

#include "ui/TextFormat.h"
#include "ui/UIConfig.h"

namespace ui {
namespace {

// The same strings are measured again and again (list items, relayouts); the cache stays small.
constexpr size_t kCacheLimit = 4096;

std::string Key(std::string_view utf8, const engine::TextStyle& s) {
    std::string key = s.font;
    key += '\x1f';
    // The size's bytes, not its decimal text: formatting a float would cost more than the lookup.
    key.append(reinterpret_cast<const char*>(&s.size), sizeof s.size);
    key += s.bold ? 'b' : 'n';
    key += '\x1f';
    key += utf8;
    return key;
}

}  // namespace

TextFormat::TextFormat()
    : font(UIConfig::defaultFont), size(UIConfig::defaultFontSize), color(UIConfig::defaultTextColor) {}

engine::TextStyle TextFormat::ToStyle() const {
    engine::TextStyle s;
    s.font = font;
    s.size = size;
    s.color = color;
    s.bold = bold;
    s.outline = outline;
    s.outlineColor = outlineColor;
    return s;
}

engine::TextMetrics MeasureText(std::string_view utf8, const engine::TextStyle& style) {
    static std::unique_ptr<engine::Renderer> measurer = engine::MakeSoftwareRenderer({1080, 1920}, {1, 1});
    static std::unordered_map<std::string, engine::TextMetrics> cache;
    std::string key = Key(utf8, style);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    if (cache.size() >= kCacheLimit) cache.clear();
    engine::TextMetrics m = measurer->MeasureText(utf8, style);
    cache.emplace(std::move(key), m);
    return m;
}

}  // namespace ui
