#pragma once
// One texture holding the printable ASCII glyphs of a font at one pixel size, filled as they are
// first needed (digits at once). Numbers that change every frame are drawn glyph by glyph from it.
// The texture is as small as the size allows, so small labels cost a sixteenth of large ones.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/platform/SdlLibraries.h"

namespace engine {

class GlyphAtlas {
public:
    static constexpr int kMinSidePx = 128;
    static constexpr int kMaxSidePx = 512;
    // The texture's side for glyphs of `pixelSize`.
    static int SideFor(int pixelSize);

    struct Glyph {
        SDL_Rect source{0, 0, 0, 0};
        bool ready = false;
    };

    // `readable`: a streaming texture, whose pixels can be read back (software renderer).
    GlyphAtlas(SDL_Renderer* renderer, std::string font, int pixelSize, bool readable = false);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // Whether every character of the text can come from an atlas (printable ASCII, one line).
    static bool CanDraw(std::string_view text);
    // Short texts of digits and signs: the counters and labels that change often.
    static bool LooksNumeric(std::string_view text);

    // Adds the text's glyphs; false when one of them does not fit or does not render.
    bool Prepare(std::string_view text);
    const Glyph& GlyphFor(char c) const { return m_glyphs[Index(c)]; }
    int WidthOf(std::string_view text) const;
    int LineHeight() const { return m_lineHeight; }
    SDL_Texture* Texture() const { return m_texture; }
    std::size_t Bytes() const { return static_cast<std::size_t>(m_sidePx) * m_sidePx * 4; }

private:
    static std::size_t Index(char c) { return static_cast<std::size_t>(static_cast<unsigned char>(c) - 32) % 95; }
    bool Add(char c);

    SDL_Renderer* m_renderer;
    std::string m_font;
    int m_pixelSize;
    int m_sidePx;
    SDL_Texture* m_texture = nullptr;
    std::array<Glyph, 95> m_glyphs{};
    int m_cursorX = 0;
    int m_cursorY = 0;
    int m_rowHeight = 0;
    int m_lineHeight = 0;
};

}  // namespace engine
