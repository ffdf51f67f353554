#pragma once
// Plain rounded boxes kept as textures for a software renderer, which blends each triangle of a
// shape through a surface made and freed for it. A box is kept once the same size, radius and
// colour has been drawn in two frames running; alpha is applied when drawn, so fades reuse it.

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Vec.h"
#include "engine/render/RecentKeys.h"
#include "engine/render/ShapeGeometry.h"

namespace engine {

class RoundedBoxCopies {
public:
    static constexpr std::size_t kBudgetBytes = std::size_t{4} << 20;
    static constexpr std::int64_t kEvictAfterFrames = 600;

    explicit RoundedBoxCopies(SDL_Renderer* renderer) : m_renderer(renderer) {}
    ~RoundedBoxCopies();
    RoundedBoxCopies(const RoundedBoxCopies&) = delete;
    RoundedBoxCopies& operator=(const RoundedBoxCopies&) = delete;

    // A w x h box of `radiusPx` corners in the colour's rgb (opaque); null while none is kept.
    SDL_Texture* Get(int w, int h, float radiusPx, Color rgb);
    void EndFrame();
    void Clear();
    std::size_t CopyCount() const;

private:
    struct Key {
        int w, h, radiusQuarterPx;
        std::uint32_t rgb;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Entry {
        SDL_Texture* copy = nullptr;  // null: making it failed, so it is not tried again
        std::int64_t lastAskedFrame = 0;
    };

    SDL_Texture* Make(const Key& key, float radiusPx, Color rgb);
    void Drop(Entry& e, const Key& key);

    SDL_Renderer* m_renderer;
    std::unordered_map<Key, Entry, KeyHash> m_entries;
    RecentKeys<Key> m_asked;
    std::size_t m_bytes = 0;
    std::int64_t m_frame = 0;
    std::vector<Vec2> m_outline;
    Geometry m_geometry;
};

}  // namespace engine
