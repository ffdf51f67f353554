#include "engine/render/TextureCache.h"

#include "engine/core/Log.h"
#include "engine/platform/SdlLibraries.h"
#include "engine/res/Resources.h"

namespace engine {

TextureCache::~TextureCache() { Clear(); }

void TextureCache::Clear() {
    for (auto& [path, info] : m_textures) SDL_DestroyTexture(info.texture);
    m_textures.clear();
}

SDL_Texture* TextureCache::MakeTexture(SDL_Surface* surface) const {
    if (!m_readable) return SDL_CreateTextureFromSurface(m_renderer, surface);
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (argb == nullptr) return nullptr;
    SDL_Texture* texture =
        SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, argb->w, argb->h);
    if (texture != nullptr && SDL_UpdateTexture(texture, nullptr, argb->pixels, argb->pitch) != 0) {
        SDL_DestroyTexture(texture);
        texture = nullptr;
    }
    SDL_FreeSurface(argb);
    return texture;
}

const TextureInfo* TextureCache::Get(const std::string& spritePath) {
    if (auto it = m_textures.find(spritePath); it != m_textures.end()) return &it->second;
    if (spritePath.empty() || m_missing.count(spritePath) != 0) return nullptr;
    const std::string file = "Sprites/" + spritePath + ".png";
    SDL_Surface* surface = nullptr;
    if (auto bytes = Resources::LoadBytes(file)) {
        surface = IMG_Load_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
    }
    if (surface == nullptr) {
        m_missing.insert(spritePath);
        BF_LOG_ERROR("%s: sprite missing or unreadable", file.c_str());
        return nullptr;
    }
    SDL_Texture* texture = MakeTexture(surface);
    TextureInfo info{texture, surface->w, surface->h, m_readable};
    SDL_FreeSurface(surface);
    if (texture == nullptr) {
        m_missing.insert(spritePath);
        BF_LOG_ERROR("%s: texture not created: %s", file.c_str(), SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return &m_textures.emplace(spritePath, info).first->second;
}

}  // namespace engine
