// Every character the language table can show has a glyph in the game's font: one without draws as
// an empty box ("3〜32桁" did, in the Japanese cash-out).
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/render/Fonts.h"
#include "support/TestApp.h"
#include "ui/Utf8.h"

namespace {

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
            const std::string characters = text.get<std::string>();
            for (std::size_t at = 0, bytes = 0; at < characters.size(); at += bytes) {
                const char32_t point = ui::Utf8Decode(characters, at, bytes);
                if (point >= 0x20 && !TTF_GlyphIsProvided32(font, point)) {
                    char code[16];
                    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(point));
                    missing += row["textKey"].get<std::string>() + "/" + language + " " + code + "\n";
                }
            }
        }
    EXPECT_EQ(missing, "");
}

}  // namespace
