#include "engine/render/TextRasterizer.h"

#include <algorithm>

#include "engine/platform/SdlLibraries.h"
#include "engine/render/TextCache.h"
#include "engine/render/TtfTextRasterizer.h"

namespace engine {
namespace {

std::unique_ptr<TextRasterizer>& Slot() {
    static std::unique_ptr<TextRasterizer> slot;
    return slot;
}

std::uint64_t& Generation() {
    static std::uint64_t generation = 0;
    return generation;
}

}  // namespace

TextExtent TextRasterizer::Measure(const TextRequest& request) {
    TextExtent extent;
    TextRequest oneLine = request;
    oneLine.wrapWidthPx = 0;
    int lineHeight = 0;
    if (SDL_Surface* s = Render(oneLine)) {
        // A wrapped surface is as wide as its box: the ink width is the one-line width, capped by it.
        extent.widthPx = request.wrapWidthPx > 0 ? std::min(s->w, request.wrapWidthPx) : s->w;
        extent.heightPx = lineHeight = s->h;
        extent.lines = 1;
        SDL_FreeSurface(s);
    }
    if (request.wrapWidthPx > 0 && lineHeight > 0) {
        if (SDL_Surface* s = Render(request)) {
            extent.heightPx = s->h;
            extent.lines = std::max(1, (s->h + lineHeight / 2) / lineHeight);
            SDL_FreeSurface(s);
        }
    }
    return extent;
}

void SetTextRasterizer(std::unique_ptr<TextRasterizer> r) {
    Slot() = std::move(r);
    ++Generation();
}

std::uint64_t TextRasterizerGeneration() { return Generation(); }

TextRasterizer& GetTextRasterizer() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<TtfTextRasterizer>();
    return *slot;
}

}  // namespace engine
