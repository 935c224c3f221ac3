// Every character the language table can show has a glyph in the game's font: one without draws as
// an empty box ("3〜32桁" did, in the Japanese cash-out).
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/render/Fonts.h"
#include "support/TestApp.h"

namespace {

// The code points of UTF-8 text (the table is valid UTF-8: the language tests read it).
std::u32string CodePoints(const std::string& text) {
    std::u32string points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length && i + k < text.size(); ++k) point = (point << 6) | (text[i + k] & 0x3F);
        points.push_back(point);
        i += static_cast<std::size_t>(length);
    }
    return points;
}

TEST(FontCoverage, EveryCharacterOfTheLanguageTableHasAGlyph) {
    engine::Fonts fonts;
    const int face = fonts.Face("");
    ASSERT_GE(face, 0);
    TTF_Font* font = fonts.Open({face, 32});
    ASSERT_NE(font, nullptr);
    std::ifstream file(testing_support::SourceDir() / "assets/jsonmeta/language_config.json");
    const nlohmann::json table = nlohmann::json::parse(file);
    std::string missing;
    for (const nlohmann::json& row : table)
        for (const auto& [language, text] : row.items()) {
            if (language == "textKey" || !text.is_string()) continue;
            for (char32_t point : CodePoints(text.get<std::string>()))
                if (point >= 0x20 && !TTF_GlyphIsProvided32(font, point)) {
                    char code[16];
                    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(point));
                    missing += row["textKey"].get<std::string>() + "/" + language + " " + code + "\n";
                }
        }
    EXPECT_EQ(missing, "");
}

}  // namespace
