#pragma once
// Plain rounded boxes kept as textures for a software renderer, which blends each triangle of a
// shape through a surface made and freed for it. A box is kept once the same size, radius and
// colour has been drawn in two frames running; alpha is applied when drawn, so fades reuse it.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Vec.h"
#include "engine/platform/SdlLibraries.h"
#include "engine/render/KeptTextures.h"
#include "engine/render/ShapeGeometry.h"

namespace engine {

class RoundedBoxCopies {
public:
    static constexpr std::size_t kBudgetBytes = std::size_t{4} << 20;

    explicit RoundedBoxCopies(SDL_Renderer* renderer) : m_renderer(renderer) {}

    // A w x h box of `radiusPx` corners in the colour's rgb (opaque); null while none is kept.
    SDL_Texture* Get(int w, int h, float radiusPx, Color rgb);
    void EndFrame() { m_kept.EndFrame(); }
    void Clear() { m_kept.Clear(); }
    std::size_t CopyCount() const { return m_kept.CopyCount(); }

private:
    struct Key {
        int w, h, radiusQuarterPx;
        std::uint32_t rgb;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };

    SDL_Texture* Make(const Key& key, float radiusPx, Color rgb);

    SDL_Renderer* m_renderer;
    KeptTextures<Key, KeyHash> m_kept;
    std::vector<Vec2> m_outline;
    Geometry m_geometry;
};

}  // namespace engine
