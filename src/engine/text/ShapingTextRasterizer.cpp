#include "engine/text/ShapingTextRasterizer.h"

#include <algorithm>

#include "engine/platform/SdlLibraries.h"

namespace engine {
namespace {

Uint8 TextByte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Coverage composes as the larger alpha, so neighbouring glyph boxes that overlap never darken
// or erase each other; the stronger coverage also decides the colour.
void ComposeCoverage(const SDL_Surface* src, SDL_Surface* dst, int dx, int dy, Uint32 rgb) {
    for (int y = 0; y < src->h; ++y) {
        const int ty = dy + y;
        if (ty < 0 || ty >= dst->h) continue;
        const auto* s = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + y * src->pitch);
        auto* d = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + ty * dst->pitch);
        for (int x = 0; x < src->w; ++x) {
            const int tx = dx + x;
            if (tx < 0 || tx >= dst->w) continue;
            const Uint32 sa = s[x] >> 24;
            const Uint32 da = d[tx] >> 24;
            if (sa > da) d[tx] = rgb | (sa << 24);
        }
    }
}

void ScaleAlpha(SDL_Surface* s, float alpha) {
    const float k = std::clamp(alpha, 0.0f, 1.0f);
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            const auto a = static_cast<Uint32>(static_cast<float>(row[x] >> 24) * k);
            row[x] = (row[x] & 0x00ffffffu) | (a << 24);
        }
    }
}

}  // namespace

ShapingTextRasterizer::ShapingTextRasterizer() : ShapingTextRasterizer(std::make_unique<FontLibrary>()) {
    m_fonts->LoadTable();
}

ShapingTextRasterizer::ShapingTextRasterizer(std::unique_ptr<FontLibrary> fonts)
    : m_fonts(std::move(fonts)), m_layout(*m_fonts) {}

std::vector<TextLine> ShapingTextRasterizer::Layout(const TextRequest& request) {
    return m_layout.Layout(request.text, request.font, request.pixelSize, request.wrapWidthPx);
}

void ShapingTextRasterizer::DrawPiece(SDL_Surface* target, const TextPiece& piece, int x, int baselineY, int pixelSize,
                                      Uint32 rgb) {
    TTF_Font* font = m_fonts->Get(piece.font, pixelSize);
    if (font == nullptr || piece.utf8.empty()) return;
    PrepareFontForPiece(font, piece);
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, piece.utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (glyphs == nullptr) return;  // whitespace-only pieces render nothing
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(glyphs);
    if (argb == nullptr) return;
    const Uint32 color = piece.color >= 0 ? static_cast<Uint32>(piece.color) : rgb;
    ComposeCoverage(argb, target, x, baselineY - TTF_FontAscent(font), color);
    SDL_FreeSurface(argb);
}

// The screen's alignment holds for every script: a right-to-left line is ordered inside itself,
// and where it sits stays the screen's choice (as with the unshaped rasterizer).
void ShapingTextRasterizer::DrawLines(SDL_Surface* out, const std::vector<TextLine>& lines, const TextRequest& request,
                                      Uint32 rgb) {
    int top = 0;
    for (const auto& line : lines) {
        int x = 0;
        if (request.align == TextAlign::Center) x = (out->w - line.widthPx) / 2;
        if (request.align == TextAlign::Right) x = out->w - line.widthPx;
        for (const auto& piece : line.pieces) {
            DrawPiece(out, piece, x, top + line.ascentPx, request.pixelSize, rgb);
            x += piece.widthPx;
        }
        top += line.heightPx;
    }
}

TextExtent ShapingTextRasterizer::Measure(const TextRequest& request) {
    TextExtent extent;
    if (request.text.empty() || m_fonts->Get(request.font, request.pixelSize) == nullptr) return extent;
    for (const auto& line : Layout(request)) {
        extent.widthPx = std::max(extent.widthPx, line.widthPx);
        extent.heightPx += line.heightPx;
        extent.cutInsideWord = extent.cutInsideWord || line.cutInsideWord;
        ++extent.lines;
    }
    return extent;
}

SDL_Surface* ShapingTextRasterizer::Render(const TextRequest& request) {
    if (request.text.empty() || m_fonts->Get(request.font, request.pixelSize) == nullptr) return nullptr;
    const auto lines = Layout(request);
    int width = 1;
    int height = 0;
    for (const auto& line : lines) {
        width = std::max(width, line.widthPx);
        height += line.heightPx;
    }
    if (request.wrapWidthPx > 0) width = std::max(width, request.wrapWidthPx);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, std::max(height, 1), 32, SDL_PIXELFORMAT_ARGB8888);
    if (out == nullptr) return nullptr;
    const Uint32 rgb = (Uint32{TextByte(request.color.r)} << 16) | (Uint32{TextByte(request.color.g)} << 8) |
                       Uint32{TextByte(request.color.b)};
    SDL_FillRect(out, nullptr, rgb);  // alpha 0: coverage is written into alpha only
    DrawLines(out, lines, request, rgb);
    if (request.color.a < 1.0f) ScaleAlpha(out, request.color.a);
    SDL_SetSurfaceBlendMode(out, SDL_BLENDMODE_BLEND);
    return out;
}

}  // namespace engine
