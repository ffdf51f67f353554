#include "engine/ui/UiText.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "engine/render/TextCache.h"
#include "engine/render/TextRasterizer.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// The rendered size in pixels of `request`, remembered per text, font, size and wrap width.
std::pair<int, int> MeasurePx(const TextRequest& request) {
    static std::unordered_map<std::string, std::pair<int, int>> sizes;
    static std::uint64_t generation = TextRasterizerGeneration();
    if (generation != TextRasterizerGeneration()) {
        generation = TextRasterizerGeneration();
        sizes.clear();
    }
    const std::string key = TextCacheKey(request);
    auto it = sizes.find(key);
    if (it == sizes.end()) {
        std::pair<int, int> size{0, 0};
        if (SDL_Surface* s = GetTextRasterizer().Render(request)) {
            size = {s->w, s->h};
            SDL_FreeSurface(s);
        }
        if (sizes.size() > 4096) sizes.clear();
        it = sizes.emplace(key, size).first;
    }
    return it->second;
}

}  // namespace

float UiText::PreferredWidth() const {
    if (text.empty()) return 0.0f;
    // Measured at the pixel size it is drawn at, so the width matches what is seen.
    const float scale = Canvas::Scale();
    const TextRequest request{text, font, static_cast<int>(std::lround(fontSize * scale)), Color::White(), 0, align};
    return static_cast<float>(MeasurePx(request).first) / scale;
}

float UiText::PreferredHeight(float wrapWidth) const {
    if (text.empty()) return 0.0f;
    const float scale = Canvas::Scale();
    const int wrapPx = std::max(static_cast<int>(wrapWidth * scale), 1);
    const TextRequest request{text, font, static_cast<int>(std::lround(fontSize * scale)), Color::White(), wrapPx,
                              align};
    return static_cast<float>(MeasurePx(request).second) / scale;
}

}  // namespace engine
