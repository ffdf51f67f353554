#pragma once
// Colour tags inside a text ("<color=#0dfe18>50</color>"): removed before layout, kept as a
// colour per character. Anything that is not a well-formed tag stays as text.

#include <unicode/unistr.h>

#include <cstdint>
#include <vector>

namespace engine {

struct MarkedText {
    icu::UnicodeString text;
    std::vector<int32_t> colors;  // per UTF-16 unit: 0xRRGGBB, or -1 for the request's colour
};

MarkedText StripColorTags(const icu::UnicodeString& text);

}  // namespace engine
