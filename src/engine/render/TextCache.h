#pragma once
// Rendered texts as textures, one per distinct request, rasterised white and tinted when drawn
// so a fade never re-renders. A text unused for a while is dropped.

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/platform/SdlLibraries.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/TextureCache.h"

namespace engine {

class TextCache {
public:
    static constexpr int kEvictAfterFrames = 600;

    explicit TextCache(SDL_Renderer* renderer) : m_renderer(renderer) {}
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The texture for the request's text, font, size, wrap and alignment (colour ignored); null
    // for an empty text or a missing font.
    const TextureInfo* Get(const TextRequest& request);
    // Drops texts not asked for in the last kEvictAfterFrames frames.
    void EndFrame();
    void Clear();
    std::size_t Size() const { return m_entries.size(); }
    std::int64_t RasterizeCount() const { return m_rasterizeCount; }
    std::size_t TextureBytes() const;

private:
    struct Entry {
        TextureInfo info;
        std::int64_t lastUsedFrame = 0;
    };

    SDL_Renderer* m_renderer;
    std::unordered_map<std::string, Entry> m_entries;
    std::string m_key;  // the looked-up key, kept so its buffer is reused every frame
    std::int64_t m_frame = 0;
    std::int64_t m_rasterizeCount = 0;
};

// Changes whenever SetTextRasterizer installs another rasterizer: rendered texts are then stale.
std::uint64_t TextRasterizerGeneration();

// Key of a request in the text caches: everything that changes the pixels but the colour.
std::string TextCacheKey(const TextRequest& request);
// The same key written into `out`, whose buffer is reused: no allocation once it is big enough.
void WriteTextCacheKey(const TextRequest& request, std::string& out);

}  // namespace engine
