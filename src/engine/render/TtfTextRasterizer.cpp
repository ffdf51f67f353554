#include "engine/render/TtfTextRasterizer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/ShapeGeometry.h"
#include "engine/res/Resources.h"

namespace engine {
namespace {

std::string ResolveAlias(const std::string& name) {
    if (name.empty() || name == "default") return "NotoSans-Regular";
    if (name == "bold") return "NotoSans-Bold";
    return name;
}

using shape::ToByte;

int WrapAlign(TextAlign a) {
    switch (a) {
        case TextAlign::Center:
            return TTF_WRAPPED_ALIGN_CENTER;
        case TextAlign::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
        default:
            return TTF_WRAPPED_ALIGN_LEFT;
    }
}

}  // namespace

TtfTextRasterizer::TtfTextRasterizer() {
    m_ready = TTF_Init() == 0;
    if (!m_ready) BF_LOG_ERROR("TtfTextRasterizer: TTF_Init failed: %s", TTF_GetError());
}

TtfTextRasterizer::~TtfTextRasterizer() {
    for (auto& [key, font] : m_fonts) {
        if (font != nullptr) TTF_CloseFont(font);
    }
    m_fonts.clear();
    if (m_ready) TTF_Quit();
}

const std::vector<unsigned char>* TtfTextRasterizer::FontBytes(const std::string& name) {
    auto it = m_bytes.find(name);
    if (it != m_bytes.end()) return it->second.get();
    for (const char* ext : {".ttf", ".otf", ".ttc"}) {
        if (auto bytes = Resources::LoadBytes("Fonts/" + name + ext)) {
            auto owned = std::make_unique<std::vector<unsigned char>>(std::move(*bytes));
            const auto* raw = owned.get();
            m_bytes.emplace(name, std::move(owned));
            return raw;
        }
    }
    if (m_missing.insert(name).second) BF_LOG_ERROR("Fonts/%s: no .ttf, .otf or .ttc font of that name", name.c_str());
    return nullptr;
}

TTF_Font* TtfTextRasterizer::FontFor(const std::string& requested, int pixelSize) {
    if (!m_ready || pixelSize <= 0) return nullptr;
    const std::string name = ResolveAlias(requested);
    const auto key = std::make_pair(name, pixelSize);
    auto it = m_fonts.find(key);
    if (it != m_fonts.end()) return it->second;
    TTF_Font* font = nullptr;
    // The bytes stay alive in m_bytes for as long as the font is open.
    if (const auto* bytes = FontBytes(name)) {
        SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
        font = TTF_OpenFontRW(rw, 1, pixelSize);
        if (font == nullptr) BF_LOG_ERROR("Fonts/%s: %s", name.c_str(), TTF_GetError());
    }
    m_fonts.emplace(key, font);
    return font;
}

SDL_Surface* TtfTextRasterizer::Render(const TextRequest& request) {
    if (request.text.empty()) return nullptr;
    TTF_Font* font = FontFor(request.font, request.pixelSize);
    if (font == nullptr) return nullptr;
    const SDL_Color c{ToByte(request.color.r), ToByte(request.color.g), ToByte(request.color.b),
                      ToByte(request.color.a)};
    const bool multiLine = request.wrapWidthPx > 0 || request.text.find('\n') != std::string::npos;
    if (!multiLine) return TTF_RenderUTF8_Blended(font, request.text.c_str(), c);
    TTF_SetFontWrappedAlign(font, WrapAlign(request.align));
    const auto wrap = static_cast<Uint32>(std::max(request.wrapWidthPx, 0));
    return TTF_RenderUTF8_Blended_Wrapped(font, request.text.c_str(), c, wrap);
}

}  // namespace engine
