#include "engine/render/TextureCache.h"

#include <SDL_image.h>

#include "engine/core/Log.h"
#include "engine/res/Resources.h"

namespace engine {

TextureCache::~TextureCache() { Clear(); }

void TextureCache::Clear() {
    for (auto& [path, info] : m_textures) SDL_DestroyTexture(info.texture);
    m_textures.clear();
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
    SDL_Texture* texture = SDL_CreateTextureFromSurface(m_renderer, surface);
    TextureInfo info{texture, surface->w, surface->h};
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
