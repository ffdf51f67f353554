#include "engine/ui/UiText.h"

#include <cmath>
#include <unordered_map>

#include "engine/render/TextCache.h"
#include "engine/render/TextRasterizer.h"
#include "engine/ui/Canvas.h"

namespace engine {

float UiText::PreferredWidth() const {
    if (text.empty()) return 0.0f;
    // Measured at the pixel size it is drawn at, so the width matches what is seen.
    const float scale = Canvas::Scale();
    TextRequest request{text, font, static_cast<int>(std::lround(fontSize * scale)), Color::White(), 0, align};
    static std::unordered_map<std::string, int> widths;
    static std::uint64_t generation = TextRasterizerGeneration();
    if (generation != TextRasterizerGeneration()) {
        generation = TextRasterizerGeneration();
        widths.clear();
    }
    const std::string key = TextCacheKey(request);
    auto it = widths.find(key);
    if (it == widths.end()) {
        int w = 0;
        if (SDL_Surface* s = GetTextRasterizer().Render(request)) {
            w = s->w;
            SDL_FreeSurface(s);
        }
        if (widths.size() > 4096) widths.clear();
        it = widths.emplace(key, w).first;
    }
    return static_cast<float>(it->second) / scale;
}

}  // namespace engine
