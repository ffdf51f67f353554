#include "engine/render/TextCache.h"

#include <charconv>

namespace engine {

namespace {

void AppendInt(std::string& out, int v) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
    out.append(digits, end);
}

}  // namespace

void WriteTextCacheKey(const TextRequest& r, std::string& out) {
    out.assign(r.font);
    out += '\x1f';
    AppendInt(out, r.pixelSize);
    out += '\x1f';
    AppendInt(out, r.wrapWidthPx);
    out += '\x1f';
    out += static_cast<char>('0' + static_cast<int>(r.align));
    out += '\x1f';
    out += r.text;
}

std::string TextCacheKey(const TextRequest& r) {
    std::string key;
    WriteTextCacheKey(r, key);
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
    WriteTextCacheKey(request, m_key);
    auto it = m_entries.find(m_key);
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
        it = m_entries.emplace(m_key, entry).first;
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
