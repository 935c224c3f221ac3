#pragma once
// Textures made from rasterisations, least recently used dropped first once over a byte budget, and
// any unused for a number of drawn frames: the cache holds what the screen shows lately, not all it
// ever showed. A key carries everything the pixels depend on, the pixel size included; Key::Hash()
// hashes it.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <list>
#include <unordered_map>

namespace engine {

template <class Key>
class TextureCache {
public:
    TextureCache(std::size_t budgetBytes, std::uint64_t maxAgeFrames) : budget_(budgetBytes), maxAge_(maxAgeFrames) {}
    ~TextureCache() { Clear(); }
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture for `key`, now the most recently used; nullptr when not cached.
    SDL_Texture* Find(const Key& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        lru_.splice(lru_.begin(), lru_, it->second);
        Use(*it->second);
        return it->second->texture;
    }

    // Takes ownership of `texture` (w x h pixels) and drops old entries over the budget; the newest
    // entry stays even when alone over it.
    void Add(const Key& key, SDL_Texture* texture, int w, int h) {
        lru_.push_front({key, texture, static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4});
        Use(lru_.front());
        index_[key] = lru_.begin();
        bytes_ += lru_.front().bytes;
        while (bytes_ > budget_ && lru_.size() > 1) DropOldest();
    }

    // Between BeginLayer and EndLayer what is used is held for the layer: it is not drawn while the
    // layer is copied, yet the next change draws it again. A new layer holds only its own.
    void BeginLayer() {
        for (Entry& e : lru_) e.held = false;
        holding_ = true;
    }
    void EndLayer() { holding_ = false; }

    // Ends a drawn frame: what no frame used for the set number of frames goes, unless held.
    void EndFrame() {
        ++frame_;
        while (!lru_.empty() && frame_ - lru_.back().used > maxAge_) {
            if (!lru_.back().held) {
                DropOldest();
                continue;
            }
            lru_.back().used = frame_;
            lru_.splice(lru_.begin(), lru_, std::prev(lru_.end()));
        }
    }

    void Clear() {
        while (!lru_.empty()) DropOldest();
    }

    void SetBudget(std::size_t budgetBytes) {
        budget_ = budgetBytes;
        while (bytes_ > budget_ && lru_.size() > 1) DropOldest();
    }

    std::size_t bytes() const { return bytes_; }
    std::size_t size() const { return lru_.size(); }

private:
    struct Entry {
        Key key;
        SDL_Texture* texture;
        std::size_t bytes;
        std::uint64_t used = 0;  // the frame that last used it
        bool held = false;       // by the layer
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const { return k.Hash(); }
    };

    void Use(Entry& e) {
        e.used = frame_;
        e.held = e.held || holding_;
    }

    void DropOldest() {
        Entry& e = lru_.back();
        SDL_DestroyTexture(e.texture);  // flushes queued draws that still use it
        bytes_ -= e.bytes;
        index_.erase(e.key);
        lru_.pop_back();
    }

    std::size_t budget_;
    std::uint64_t maxAge_;
    std::uint64_t frame_ = 0;
    bool holding_ = false;
    std::size_t bytes_ = 0;
    std::list<Entry> lru_;  // most recent first
    std::unordered_map<Key, typename std::list<Entry>::iterator, KeyHash> index_;
};

}  // namespace engine
