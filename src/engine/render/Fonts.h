#pragma once
// Fonts found through fontconfig and opened with SDL_ttf, once per pixel size and style; a few dozen
// stay open, least recently used closed first, since a text whose size moves passes many sizes.
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <list>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

struct FontKey {
    int face = -1;
    int px = 0;
    bool bold = false;
    int outline = 0;  // pixels
    bool operator==(const FontKey&) const = default;
    std::size_t Hash() const;
};

class Fonts {
public:
    Fonts();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // The face for a fontconfig family; "" is the default CJK-capable face, and an unknown family
    // falls back to it (reported once). -1 when no font can be found at all.
    int Face(const std::string& family);
    // nullptr (reported once) when the file cannot be opened. Valid until the next Open.
    TTF_Font* Open(const FontKey& key);

    // About 200 KB each: enough for every size and style of several screens.
    static constexpr std::size_t kMaxOpen = 24;

private:
    struct FaceFile {
        std::string file;
        int index = 0;
        bool operator==(const FaceFile&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const FontKey& k) const { return k.Hash(); }
    };

    FcConfig* Config();  // loaded on the first lookup
    int DefaultFace();
    int AddFace(const FaceFile& face);

    bool ttfReady_ = false;
    FcConfig* config_ = nullptr;
    std::vector<FaceFile> faces_;
    std::unordered_map<std::string, int> byFamily_;
    using OpenFonts = std::list<std::pair<FontKey, TTF_Font*>>;  // most recently used first
    OpenFonts lru_;
    std::unordered_map<FontKey, OpenFonts::iterator, KeyHash> open_;
};

}  // namespace engine
