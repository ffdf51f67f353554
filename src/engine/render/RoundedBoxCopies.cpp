#include "engine/render/RoundedBoxCopies.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::size_t RoundedBoxCopies::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<std::uint32_t>{}(k.rgb);
    for (int v : {k.w, k.h, k.radiusQuarterPx}) h ^= std::hash<int>{}(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

SDL_Texture* RoundedBoxCopies::Get(int w, int h, float radiusPx, Color rgb) {
    if (w <= 0 || h <= 0 || KeptTextureBytes(w, h) > kBudgetBytes / 4) return nullptr;
    const SDL_Color c = shape::ToSdl(rgb);
    const Key key{w, h, static_cast<int>(std::lround(radiusPx * 4.0f)),
                  (static_cast<std::uint32_t>(c.r) << 16) | (static_cast<std::uint32_t>(c.g) << 8) | c.b};
    if (SDL_Texture* kept = nullptr; m_kept.Find(key, &kept)) return kept;
    if (!m_kept.AskedLastFrame(key) || m_kept.Bytes() + KeptTextureBytes(w, h) > kBudgetBytes) return nullptr;
    SDL_Texture* copy = Make(key, radiusPx, rgb);
    m_kept.Keep(key, copy);
    return copy;
}

SDL_Texture* RoundedBoxCopies::Make(const Key& key, float radiusPx, Color rgb) {
    SDL_Texture* copy = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, key.w, key.h);
    if (copy == nullptr) return nullptr;
    SDL_Texture* before = SDL_GetRenderTarget(m_renderer);
    SDL_Rect clip{};
    SDL_RenderGetClipRect(m_renderer, &clip);
    if (SDL_SetRenderTarget(m_renderer, copy) != 0) {
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    const Color opaque{rgb.r, rgb.g, rgb.b, 1.0f};
    const SDL_Color c = shape::ToSdl(opaque);
    // Cleared to the box's own colour at zero alpha, so its soft edge keeps its colour.
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, 0);
    SDL_RenderClear(m_renderer);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    shape::RectOutline({static_cast<float>(key.w), static_cast<float>(key.h)}, radiusPx,
                       std::max(shape::SegmentsForRadiusPx(radiusPx) / 4, 2), m_outline);
    const Vec2 centre{static_cast<float>(key.w) * 0.5f, static_cast<float>(key.h) * 0.5f};
    for (Vec2& p : m_outline) p += centre;
    m_geometry.Clear();
    shape::AppendConvex(m_outline, opaque, m_geometry);
    SDL_RenderGeometry(m_renderer, nullptr, m_geometry.vertices.data(), static_cast<int>(m_geometry.vertices.size()),
                       m_geometry.indices.data(), static_cast<int>(m_geometry.indices.size()));
    SDL_SetRenderTarget(m_renderer, before);
    SDL_RenderSetClipRect(m_renderer, SDL_RectEmpty(&clip) ? nullptr : &clip);
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    return copy;
}

}  // namespace engine
