#include "engine/render/GlyphAtlas.h"

#include <vector>

#include "engine/render/TextRasterizer.h"

namespace engine {

int GlyphAtlas::SideFor(int pixelSize) {
    // Room for the digits and signs with space to spare; a long text whose letters do not all
    // fit is drawn through the text cache instead.
    int side = kMinSidePx;
    while (side < kMaxSidePx && side < 4 * pixelSize) side *= 2;
    return side;
}

GlyphAtlas::GlyphAtlas(SDL_Renderer* renderer, std::string font, int pixelSize, bool readable)
    : m_renderer(renderer), m_font(std::move(font)), m_pixelSize(pixelSize), m_sidePx(SideFor(pixelSize)) {
    const int access = readable ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
    m_texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, access, m_sidePx, m_sidePx);
    if (m_texture == nullptr) return;
    SDL_SetTextureBlendMode(m_texture, SDL_BLENDMODE_BLEND);
    const std::vector<Uint32> clear(static_cast<std::size_t>(m_sidePx) * m_sidePx, 0u);
    SDL_UpdateTexture(m_texture, nullptr, clear.data(), m_sidePx * 4);
    Prepare("0123456789");
}

GlyphAtlas::~GlyphAtlas() {
    if (m_texture != nullptr) SDL_DestroyTexture(m_texture);
}

bool GlyphAtlas::CanDraw(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text) {
        if (c < 32 || c > 126) return false;
    }
    return true;
}

bool GlyphAtlas::LooksNumeric(std::string_view text) {
    if (text.empty() || text.size() > 12) return false;
    for (char c : text) {
        const bool digit = c >= '0' && c <= '9';
        if (!digit && std::string_view("+-x.,:/% ").find(c) == std::string_view::npos) return false;
    }
    return true;
}

bool GlyphAtlas::Prepare(std::string_view text) {
    if (m_texture == nullptr || !CanDraw(text)) return false;
    for (char c : text) {
        if (!m_glyphs[Index(c)].ready && !Add(c)) return false;
    }
    return true;
}

bool GlyphAtlas::Add(char c) {
    TextRequest request;
    request.text = c == ' ' ? std::string("\xC2\xA0") : std::string(1, c);  // a lone space may render empty
    request.font = m_font;
    request.pixelSize = m_pixelSize;
    SDL_Surface* raw = GetTextRasterizer().Render(request);
    if (raw == nullptr) return false;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (s == nullptr) return false;
    if (m_cursorX + s->w + 1 > m_sidePx) {
        m_cursorX = 0;
        m_cursorY += m_rowHeight + 1;
        m_rowHeight = 0;
    }
    bool placed = false;
    if (m_cursorY + s->h <= m_sidePx && s->w <= m_sidePx) {
        const SDL_Rect dst{m_cursorX, m_cursorY, s->w, s->h};
        placed = SDL_UpdateTexture(m_texture, &dst, s->pixels, s->pitch) == 0;
        if (placed) {
            m_glyphs[Index(c)] = {dst, true};
            m_cursorX += s->w + 1;
            if (s->h > m_rowHeight) m_rowHeight = s->h;
            if (s->h > m_lineHeight) m_lineHeight = s->h;
        }
    }
    SDL_FreeSurface(s);
    return placed;
}

int GlyphAtlas::WidthOf(std::string_view text) const {
    int w = 0;
    for (char c : text) w += GlyphFor(c).source.w;
    return w;
}

}  // namespace engine
