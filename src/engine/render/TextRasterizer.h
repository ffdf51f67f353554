#pragma once
// Turns one text request into pixels. Kept behind an interface so the localization layer can
// swap in shaping and bidi reordering without the renderer knowing.

#include <memory>
#include <string>

#include "engine/core/Vec.h"
#include "engine/render/Drawables.h"

// SDL stays out of this header: the layers above the engine never see it.
struct SDL_Surface;

namespace engine {

struct TextRequest {
    std::string text;
    std::string font;
    int pixelSize = 32;
    Color color;
    int wrapWidthPx = 0;
    TextAlign align = TextAlign::Left;
};

// What a request takes without drawing it: the widest line's ink, not the wrap width.
struct TextExtent {
    int widthPx = 0;
    int heightPx = 0;
    int lines = 0;
    bool cutInsideWord = false;  // a word wider than the wrap width was split between characters
};

class TextRasterizer {
public:
    virtual ~TextRasterizer() = default;
    virtual SDL_Surface* Render(const TextRequest& request) = 0; /* caller frees */
    // Renders and reads the surface back; a rasterizer that lays text out itself answers cheaper.
    virtual TextExtent Measure(const TextRequest& request);
};

void SetTextRasterizer(std::unique_ptr<TextRasterizer> r);
TextRasterizer& GetTextRasterizer();

}  // namespace engine
