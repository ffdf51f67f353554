#pragma once
// Sprite textures by logical path ("brick/square_1_0" -> "Sprites/brick/square_1_0.png"), loaded
// once through the resources and SDL_image. A missing sprite logs one line once and stays missing.

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/platform/SdlLibraries.h"

namespace engine {

struct TextureInfo {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    // A readable sprite that lives as long as its cache: copies of it may be kept (ScaledSprites).
    bool keepsCopies = false;
};

class TextureCache {
public:
    // `readable`: textures are made streaming, so their pixels can be read back (software renderer).
    explicit TextureCache(SDL_Renderer* renderer, bool readable = false) : m_renderer(renderer), m_readable(readable) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Null when the sprite does not exist or does not decode.
    const TextureInfo* Get(const std::string& spritePath);
    // Drops every texture (device reset); missing paths stay remembered.
    void Clear();
    std::size_t Size() const { return m_textures.size(); }

private:
    SDL_Texture* MakeTexture(SDL_Surface* surface) const;

    SDL_Renderer* m_renderer;
    bool m_readable;
    std::unordered_map<std::string, TextureInfo> m_textures;
    std::unordered_set<std::string> m_missing;
};

}  // namespace engine
