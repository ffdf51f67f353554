#include "engine/text/GlyphCoverage.h"

#include <unicode/uchar.h>

#include <algorithm>

#include "engine/platform/SdlLibraries.h"
#include "engine/text/TextMarkup.h"

namespace engine {
namespace {

// Coverage does not depend on the size; one small size keeps the opened fonts few.
constexpr int kProbeSizePx = 16;

bool Drawable(FontLibrary& fonts, const std::string& name, UChar32 c) {
    TTF_Font* f = fonts.Get(name, kProbeSizePx);
    return f != nullptr && TTF_GlyphIsProvided32(f, static_cast<Uint32>(c)) != 0;
}

bool NeedsGlyph(UChar32 c) {
    if (u_iscntrl(c) || u_isWhitespace(c)) return false;
    // Joiners, marks of direction and variation selectors shape others; they draw nothing.
    return u_charType(c) != U_FORMAT_CHAR && !(c >= 0xFE00 && c <= 0xFE0F);
}

}  // namespace

std::vector<char32_t> MissingGlyphs(FontLibrary& fonts, const std::string& font, const std::string& utf8) {
    std::vector<char32_t> missing;
    const icu::UnicodeString text = StripColorTags(icu::UnicodeString::fromUTF8(utf8)).text;
    for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
        const UChar32 c = text.char32At(i);
        if (!NeedsGlyph(c) || Drawable(fonts, font, c)) continue;
        const auto& chain = fonts.Fallback(font);
        const bool fallback =
            std::any_of(chain.begin(), chain.end(), [&](const std::string& f) { return Drawable(fonts, f, c); });
        const auto ch = static_cast<char32_t>(c);
        if (!fallback && std::find(missing.begin(), missing.end(), ch) == missing.end()) missing.push_back(ch);
    }
    return missing;
}

}  // namespace engine
