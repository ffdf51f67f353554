#include "engine/render/ScaledSprites.h"

#include <algorithm>

namespace engine {
namespace {

// A locked texture seen as a surface; the pixels stay the texture's.
SDL_Surface* LockAsSurface(SDL_Texture* texture, const SDL_Rect* part, int w, int h) {
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, part, &pixels, &pitch) != 0) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
    if (s == nullptr) SDL_UnlockTexture(texture);
    return s;
}

// The same products the blitter takes when it tints a copy and fades it, so a kept copy looks like
// a tinted, faded one.
void MultiplyColour(SDL_Surface* s, SDL_Color tint) {
    if (tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255) return;
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            const Uint32 p = row[x];
            const Uint32 a = (p >> 24) * tint.a / 255;
            const Uint32 r = ((p >> 16) & 0xFF) * tint.r / 255;
            const Uint32 g = ((p >> 8) & 0xFF) * tint.g / 255;
            const Uint32 b = (p & 0xFF) * tint.b / 255;
            row[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
}

}  // namespace

std::size_t ScaledSprites::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<const void*>{}(k.source);
    for (int v : {k.x, k.y, k.sw, k.sh, k.w, k.h, static_cast<int>(k.argb)}) {
        h ^= std::hash<int>{}(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    }
    return h;
}

SDL_Texture* ScaledSprites::Get(SDL_Texture* source, const SDL_Rect& sourcePx, int w, int h, SDL_Color tint) {
    if (source == nullptr || w <= 0 || h <= 0 || KeptTextureBytes(w, h) > kBudgetBytes / 4) return nullptr;
    const Key key{source,
                  sourcePx.x,
                  sourcePx.y,
                  sourcePx.w,
                  sourcePx.h,
                  w,
                  h,
                  (static_cast<std::uint32_t>(tint.a) << 24) | (static_cast<std::uint32_t>(tint.r) << 16) |
                      (static_cast<std::uint32_t>(tint.g) << 8) | tint.b};
    if (SDL_Texture* kept = nullptr; m_kept.Find(key, &kept)) return kept;
    if (!m_kept.AskedLastFrame(key)) return nullptr;
    SDL_Texture* copy = Make(key, tint);
    m_kept.Keep(key, copy);
    return copy;
}

SDL_Texture* ScaledSprites::Make(const Key& key, SDL_Color tint) {
    Uint32 format = 0;
    int access = 0;
    if (SDL_QueryTexture(key.source, &format, &access, nullptr, nullptr) != 0 || format != SDL_PIXELFORMAT_ARGB8888 ||
        access != SDL_TEXTUREACCESS_STREAMING) {
        return nullptr;
    }
    m_kept.FitBudget(KeptTextureBytes(key.w, key.h), kBudgetBytes);
    SDL_Texture* copy =
        SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, key.w, key.h);
    if (copy == nullptr) return nullptr;
    const SDL_Rect part{key.x, key.y, key.sw, key.sh};
    SDL_Surface* from = LockAsSurface(key.source, &part, key.sw, key.sh);
    SDL_Surface* to = from != nullptr ? LockAsSurface(copy, nullptr, key.w, key.h) : nullptr;
    bool made = false;
    if (to != nullptr) {
        made = SDL_SoftStretchLinear(from, nullptr, to, nullptr) == 0;
        if (made) MultiplyColour(to, tint);
        SDL_FreeSurface(to);
        SDL_UnlockTexture(copy);
    }
    if (from != nullptr) {
        SDL_FreeSurface(from);
        SDL_UnlockTexture(key.source);
    }
    if (!made) {
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    return copy;
}

void ScaledSprites::Forget(SDL_Texture* source) {
    m_kept.DropIf([source](const Key& key) { return key.source == source; });
}

}  // namespace engine
