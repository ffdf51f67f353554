#include "engine/ui/UiText.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>
#include <vector>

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

// A wrapped line may stand this far above its box before it counts as overflowing: the font's
// own line gap, not ink.
constexpr float kLineSlack = 0.35f;

struct FitProbe {
    const UiText& text;
    int boxW = 0;
    int boxH = 0;
    // One line or a wrapped block of `px` pixels in the box, not broken inside a word.
    bool Fits(const std::string& s, int px, bool wrap, bool* cutWord = nullptr) const {
        const TextRequest request{s, text.font, px, Color::White(), wrap ? std::max(boxW, 1) : 0, text.align};
        const TextExtent e = GetTextRasterizer().Measure(request);
        if (cutWord != nullptr) *cutWord = e.cutInsideWord;
        // A pixel of advance past the box is not ink past it.
        if (e.widthPx > boxW + 1 || e.cutInsideWord) return false;
        // A single line's height is the template's business; only more lines than the box holds overflow.
        return !wrap || e.lines <= 1 || e.heightPx <= boxH + static_cast<int>(kLineSlack * static_cast<float>(px));
    }
    // The largest size in [low, high] that fits, or 0.
    int Largest(const std::string& s, int low, int high, bool wrap) const {
        if (low > high || !Fits(s, low, wrap)) return 0;
        while (low < high) {
            const int mid = (low + high + 1) / 2;
            if (Fits(s, mid, wrap)) {
                low = mid;
            } else {
                high = mid - 1;
            }
        }
        return low;
    }
};

// The longest start of `s`, cut at a character boundary, that fits with an ellipsis after it.
std::string CutToFit(const FitProbe& probe, const std::string& s, int px, bool wrap) {
    static const std::string kEllipsis = "\u2026";
    std::vector<size_t> cuts;  // UTF-8 offsets of character starts
    for (size_t i = 1; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0u) != 0x80u) cuts.push_back(i);
    }
    size_t low = 0;
    size_t high = cuts.size();
    while (low < high) {  // how many of the cuts' characters stay
        const size_t mid = (low + high + 1) / 2;
        if (probe.Fits(s.substr(0, cuts[mid - 1]) + kEllipsis, px, wrap)) {
            low = mid;
        } else {
            high = mid - 1;
        }
    }
    return low == 0 ? kEllipsis : s.substr(0, cuts[low - 1]) + kEllipsis;
}

}  // namespace

bool UiText::FitKeyMatches(float width, float height, float scale, std::uint64_t generation) const {
    const FitKey& k = m_fitKey;
    return k.width == width && k.height == height && k.scale == scale && k.fontSize == fontSize && k.wrap == wrap &&
           k.generation == generation && k.rule == fit && k.text == text && k.font == font;
}

const FittedText& UiText::Fit(float width, float height) const {
    const float scale = Canvas::Scale();
    const std::uint64_t generation = TextRasterizerGeneration();
    if (FitKeyMatches(width, height, scale, generation)) return m_fitted;
    m_fitKey = FitKey{text, font, fontSize, width, height, scale, wrap, fit, generation};
    m_fitted = FittedText{text, fontSize, wrap};
    const int px = static_cast<int>(std::lround(fontSize * scale));
    if (text.empty() || px < 2 || width <= 0.0f) return m_fitted;
    // Truncated as the painter truncates its wrap width, so both break the lines in the same places.
    const FitProbe probe{*this, static_cast<int>(width * scale), static_cast<int>(height * scale)};
    if (probe.Fits(text, px, wrap)) return m_fitted;
    const int minPx =
        fit.shrink ? std::max(2, static_cast<int>(std::lround(static_cast<float>(px) * fit.minScale))) : px;
    auto take = [&](int sizePx, bool wrapped) {
        m_fitted.fontSize = static_cast<float>(sizePx) / scale;
        m_fitted.wrap = wrapped;
        m_fitted.shrunk = sizePx < px;
    };
    if (const int best = probe.Largest(text, minPx, px - 1, wrap); best > 0) {
        take(best, wrap);
        return m_fitted;
    }
    if (fit.wrap && !wrap) {
        if (const int best = probe.Largest(text, minPx, px, true); best > 0) {
            take(best, true);
            return m_fitted;
        }
    }
    take(minPx, wrap);  // a one-line text is cut on its one line
    // Colour tags cannot be cut through; such a text stays whole and overflows.
    if (fit.ellipsis && text.find('<') == std::string::npos) {
        m_fitted.text = CutToFit(probe, text, minPx, m_fitted.wrap);
        m_fitted.cut = true;
    }
    bool cutWord = false;
    m_fitted.overflows = !probe.Fits(m_fitted.text, minPx, m_fitted.wrap, &cutWord);
    m_fitted.cutInsideWord = cutWord;
    return m_fitted;
}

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
    const TextRequest request{text,           font,   static_cast<int>(std::lround(fontSize * scale)),
                              Color::White(), wrapPx, align};
    return static_cast<float>(MeasurePx(request).second) / scale;
}

}  // namespace engine
