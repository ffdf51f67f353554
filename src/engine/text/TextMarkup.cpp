#include "engine/text/TextMarkup.h"

namespace engine {
namespace {

int HexDigit(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

// "<color=#RRGGBB>" at `at`: the colour, or -1.
int32_t OpenTagAt(const icu::UnicodeString& s, int32_t at) {
    static const icu::UnicodeString open(u"<color=#");
    if (s.compare(at, open.length(), open) != 0 || at + open.length() + 7 > s.length()) return -1;
    int32_t rgb = 0;
    for (int32_t i = 0; i < 6; ++i) {
        const int d = HexDigit(s.charAt(at + open.length() + i));
        if (d < 0) return -1;
        rgb = rgb * 16 + d;
    }
    return s.charAt(at + open.length() + 6) == u'>' ? rgb : -1;
}

}  // namespace

MarkedText StripColorTags(const icu::UnicodeString& text) {
    static const icu::UnicodeString close(u"</color>");
    constexpr int32_t kOpenLength = 15;  // "<color=#RRGGBB>"
    MarkedText out;
    std::vector<int32_t> stack;  // nested tags restore the outer colour
    for (int32_t i = 0; i < text.length();) {
        if (text.charAt(i) == u'<') {
            const int32_t rgb = OpenTagAt(text, i);
            if (rgb >= 0) {
                stack.push_back(rgb);
                i += kOpenLength;
                continue;
            }
            if (!stack.empty() && text.compare(i, close.length(), close) == 0) {
                stack.pop_back();
                i += close.length();
                continue;
            }
        }
        out.text.append(text.charAt(i));
        out.colors.push_back(stack.empty() ? -1 : stack.back());
        ++i;
    }
    return out;
}

}  // namespace engine
