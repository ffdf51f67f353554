#pragma once
// The text rasterizer for every language: lays the text out (bidi, line breaks, font per
// script, colour tags), shapes each piece with SDL_ttf's HarfBuzz and composes the lines on one
// surface.

#include <cstdint>
#include <memory>

#include "engine/render/TextRasterizer.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextLayout.h"

namespace engine {

class ShapingTextRasterizer : public TextRasterizer {
public:
    // Reads the font table "Fonts/fonts" from the resources.
    ShapingTextRasterizer();
    explicit ShapingTextRasterizer(std::unique_ptr<FontLibrary> fonts);

    // An ARGB8888 surface in the request's colour (nullptr for an empty text or no font).
    SDL_Surface* Render(const TextRequest& request) override;
    TextExtent Measure(const TextRequest& request) override;

    std::vector<TextLine> Layout(const TextRequest& request);
    FontLibrary& Fonts() { return *m_fonts; }

private:
    void DrawLines(SDL_Surface* out, const std::vector<TextLine>& lines, const TextRequest& request, std::uint32_t rgb);
    void DrawPiece(SDL_Surface* target, const TextPiece& piece, int x, int baselineY, int pixelSize, std::uint32_t rgb);

    std::unique_ptr<FontLibrary> m_fonts;
    TextLayout m_layout;
};

}  // namespace engine
