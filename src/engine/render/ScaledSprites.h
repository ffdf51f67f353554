#pragma once
// Sprites kept at the size and tint they are drawn at, for a software renderer: it otherwise
// scales every copy into a new surface and tints it pixel by pixel. A copy is made once the same
// size has been asked for in two frames running, so an animated size keeps the plain path.

#include <cstddef>
#include <cstdint>

#include "engine/platform/SdlLibraries.h"
#include "engine/render/KeptTextures.h"

namespace engine {

class ScaledSprites {
public:
    // Texture bytes held at most; the copies used longest ago go first.
    static constexpr std::size_t kBudgetBytes = std::size_t{8} << 20;

    explicit ScaledSprites(SDL_Renderer* renderer) : m_renderer(renderer) {}

    // `source`'s `sourcePx` part scaled to w x h pixels and multiplied by the colour, alpha too;
    // null while no copy is kept (draw the source as usual). The source must be a streaming
    // ARGB8888 texture that lives until Clear.
    SDL_Texture* Get(SDL_Texture* source, const SDL_Rect& sourcePx, int w, int h, SDL_Color tint);
    void EndFrame() { m_kept.EndFrame(); }
    // Drops the copies of a source about to be destroyed (a new texture may take its address).
    void Forget(SDL_Texture* source);
    void Clear() { m_kept.Clear(); }
    std::size_t Bytes() const { return m_kept.Bytes(); }
    std::size_t CopyCount() const { return m_kept.CopyCount(); }

private:
    struct Key {
        SDL_Texture* source;
        int x, y, sw, sh, w, h;
        std::uint32_t argb;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };

    SDL_Texture* Make(const Key& key, SDL_Color tint);

    SDL_Renderer* m_renderer;
    KeptTextures<Key, KeyHash, 128> m_kept;
};

}  // namespace engine
