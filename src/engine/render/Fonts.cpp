/*
 * Turns a family name into a face number, and a face number with size and style into an open
 * SDL_ttf font. Face asks fontconfig once per name and remembers the answer; AddFace gives the
 * file its index in faces_, which callers put into a FontKey. Open looks the key up in open_,
 * whose iterators point into lru_, the list that owns the fonts and sets the closing order.
 */
#include "engine/render/Fonts.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "engine/Log.h"
#include "engine/render/Hash.h"

namespace engine {
namespace {

constexpr const char* kDefaultFamily = "WenQuanYi Micro Hei";

// A fontconfig configuration of our own, shared by the renderers alive and freed with the last:
// fontconfig's global one is never freed, which leak checkers report.
FcConfig* g_config = nullptr;
// Counts the Fonts objects holding g_config. One that never looked up a font has a null config_
// and is not counted down in the destructor.
int g_configUsers = 0;

struct Match {
    std::string file;
    int index = 0;
};

// The file fontconfig picks for `pattern`, if the pick passes `accept` (fontconfig always picks
// something, often a font of another family).
std::optional<Match> MatchFont(FcConfig* config, const std::string& pattern,
                               const std::function<bool(FcPattern*)>& accept) {
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    if (!wanted) return std::nullopt;
    FcConfigSubstitute(config, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result = FcResultNoMatch;
    FcPattern* found = FcFontMatch(config, wanted, &result);
    FcPatternDestroy(wanted);
    if (!found) return std::nullopt;
    std::optional<Match> match;
    FcChar8* file = nullptr;
    int index = 0;
    // file points into found, so it is copied into the Match before found is destroyed.
    if (FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch && accept(found)) {
        FcPatternGetInteger(found, FC_INDEX, 0, &index);
        match = Match{reinterpret_cast<const char*>(file), index};
    }
    FcPatternDestroy(found);
    return match;
}

bool HasFamily(FcPattern* font, const std::string& family) {
    FcChar8* name = nullptr;
    // A font can list several family names, for example in different languages, so each is
    // compared.
    for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i)
        if (FcStrCmpIgnoreCase(name, reinterpret_cast<const FcChar8*>(family.c_str())) == 0) return true;
    return false;
}

bool CoversChinese(FcPattern* font) {
    FcLangSet* langs = nullptr;
    // A font for just one territory, such as zh-cn, also counts as Chinese.
    return FcPatternGetLangSet(font, FC_LANG, 0, &langs) == FcResultMatch &&
           FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>("zh")) != FcLangDifferentLang;
}

}  // namespace

std::size_t FontKey::Hash() const { return HashOf(face, px, bold, outline); }

Fonts::Fonts() {
    ttfReady_ = TTF_Init() == 0;  // counted by SDL_ttf, so each renderer can init and quit
    if (!ttfReady_) log::Error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
}

Fonts::~Fonts() {
    // Fonts must be closed while SDL_ttf is still running, so this precedes TTF_Quit. Entries that
    // failed to open are null.
    for (auto& [key, font] : lru_)
        if (font) TTF_CloseFont(font);
    if (ttfReady_) TTF_Quit();
    if (config_ && --g_configUsers == 0) {
        FcConfigDestroy(g_config);
        g_config = nullptr;
    }
}

FcConfig* Fonts::Config() {
    if (!config_) {
        if (g_configUsers++ == 0) g_config = FcInitLoadConfigAndFonts();
        config_ = g_config;
    }
    return config_;
}

int Fonts::AddFace(const FaceFile& face) {
    // Families that resolve to the same file and index share one face number, and so share open
    // fonts.
    auto it = std::find(faces_.begin(), faces_.end(), face);
    if (it != faces_.end()) return static_cast<int>(it - faces_.begin());
    faces_.push_back(face);
    return static_cast<int>(faces_.size()) - 1;
}

int Fonts::DefaultFace() {
    // Goes from strict to loose: the named family, then a sans-serif that covers Chinese, then
    // whatever fontconfig offers.
    auto match = MatchFont(Config(), kDefaultFamily, [](FcPattern* f) { return HasFamily(f, kDefaultFamily); });
    if (!match) match = MatchFont(Config(), "sans-serif:lang=zh", CoversChinese);
    if (!match) match = MatchFont(Config(), "sans-serif", [](FcPattern*) { return true; });
    if (!match) {
        log::Error("no font found: text is not drawn");
        return -1;
    }
    return AddFace({match->file, match->index});
}

int Fonts::Face(const std::string& family) {
    auto known = byFamily_.find(family);
    if (known != byFamily_.end()) return known->second;
    int face = -1;
    if (family.empty()) {
        face = DefaultFace();
    } else if (auto match = MatchFont(Config(), family, [&](FcPattern* f) { return HasFamily(f, family); })) {
        face = AddFace({match->file, match->index});
    } else {
        log::Error("font " + family + " not found: using the default font");
        // The recursion ends at once, since "" goes to DefaultFace. The result is stored under
        // both names, and -1 is stored too, so a failed search is not repeated.
        face = Face("");
    }
    return byFamily_[family] = face;
}

TTF_Font* Fonts::Open(const FontKey& key) {
    if (!ttfReady_ || key.face < 0 || key.px <= 0) return nullptr;
    if (auto known = open_.find(key); known != open_.end()) {
        // splice moves the node to the front without invalidating the iterator kept in open_.
        lru_.splice(lru_.begin(), lru_, known->second);
        return known->second->second;
    }
    // With 24 entries held, a 25th key closes the font at the back. Its key is read from the list
    // node, so open_ is erased before the node is popped.
    if (lru_.size() >= kMaxOpen) {
        if (lru_.back().second) TTF_CloseFont(lru_.back().second);
        open_.erase(lru_.back().first);
        lru_.pop_back();
    }
    const FaceFile& face = faces_[static_cast<std::size_t>(key.face)];
    TTF_Font* font = TTF_OpenFontIndex(face.file.c_str(), key.px, face.index);
    if (font) {
        TTF_SetFontStyle(font, key.bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
        TTF_SetFontOutline(font, key.outline);
    } else {
        log::Error("cannot open font " + face.file + ": " + TTF_GetError());
    }
    // A null font is stored as well, so a file that cannot be opened is not retried while its
    // entry lasts.
    lru_.emplace_front(key, font);
    open_[key] = lru_.begin();
    return font;
}

}  // namespace engine
