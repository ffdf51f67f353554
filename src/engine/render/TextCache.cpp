#include "engine/render/TextCache.h"

namespace engine {

std::string TextCacheKey(const TextRequest& r) {
    std::string key = r.font;
    key += '\x1f';
    key += std::to_string(r.pixelSize);
    key += '\x1f';
    key += std::to_string(r.wrapWidthPx);
    key += '\x1f';
    key += static_cast<char>('0' + static_cast<int>(r.align));
    key += '\x1f';
    key += r.text;
    return key;
}

TextCache::~TextCache() { Clear(); }

std::size_t TextCache::TextureBytes() const {
    std::size_t bytes = 0;
    for (const auto& [key, e] : m_entries) bytes += static_cast<std::size_t>(e.info.width) * e.info.height * 4;
    return bytes;
}

void TextCache::Clear() {
    for (auto& [key, e] : m_entries) {
        if (e.info.texture != nullptr) SDL_DestroyTexture(e.info.texture);
    }
    m_entries.clear();
}

const TextureInfo* TextCache::Get(const TextRequest& request) {
    if (request.text.empty()) return nullptr;
    const std::string key = TextCacheKey(request);
    auto it = m_entries.find(key);
    if (it == m_entries.end()) {
        TextRequest white = request;
        white.color = Color::White();
        ++m_rasterizeCount;
        Entry entry;
        if (SDL_Surface* s = GetTextRasterizer().Render(white)) {
            entry.info = {SDL_CreateTextureFromSurface(m_renderer, s), s->w, s->h};
            SDL_FreeSurface(s);
            if (entry.info.texture != nullptr) SDL_SetTextureBlendMode(entry.info.texture, SDL_BLENDMODE_BLEND);
        }
        // A failed render is cached too, so a missing font is not retried every frame.
        it = m_entries.emplace(key, entry).first;
    }
    it->second.lastUsedFrame = m_frame;
    return it->second.info.texture != nullptr ? &it->second.info : nullptr;
}

void TextCache::EndFrame() {
    ++m_frame;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (m_frame - it->second.lastUsedFrame > kEvictAfterFrames) {
            if (it->second.info.texture != nullptr) SDL_DestroyTexture(it->second.info.texture);
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
