#pragma once
// Which characters of a text no font can draw: neither the text's font nor any font of its
// fallback chain has a glyph for them. Colour tags and invisible formatting marks do not count.

#include <string>
#include <vector>

#include "engine/text/FontLibrary.h"

namespace engine {

std::vector<char32_t> MissingGlyphs(FontLibrary& fonts, const std::string& font, const std::string& utf8);

}  // namespace engine
