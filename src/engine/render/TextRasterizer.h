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

class TextRasterizer {
public:
    virtual ~TextRasterizer() = default;
    virtual SDL_Surface* Render(const TextRequest& request) = 0; /* caller frees */
};

void SetTextRasterizer(std::unique_ptr<TextRasterizer> r);
TextRasterizer& GetTextRasterizer();

}  // namespace engine
