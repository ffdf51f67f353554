#include "text/LocaleFormat.h"

#include <array>

namespace {

using L = LANGUAGE_TYPE;

struct Grouping {
    const char* separator;
    int minimumDigits;  // the fewest digits a number has before it is grouped at all
};

// Indexed by LANGUAGE_TYPE. Arabic digits stay Western: the bricks, the score and the prices all
// show them, and a mix of two digit sets in one screen reads worse than either.
constexpr std::array<const char*, kLanguageCount> kLocales = {
    "ko", "en", "ja", "fr",      "ru",      "pt_BR",           "de", "es",
    "th", "it", "id", "zh_Hans", "zh_Hant", "ar@numbers=latn", "ms", "tr"};

Grouping GroupingOf(L language) {
    switch (language) {
        case L::FR:
            return {"\u202f", 4};  // a narrow no-break space
        case L::RU:
            return {"\u00a0", 4};  // a no-break space
        case L::ES:
            return {".", 5};  // "1470" but "12.345"
        case L::PT:
        case L::DE:
        case L::IT:
        case L::ID:
        case L::TR:
            return {".", 4};
        default:
            return {",", 4};
    }
}

// The integer forms of CLDR's plural rules (no fraction digits, no compact exponent).
const char* Category(unsigned long long n, L language) {
    const unsigned long long mod10 = n % 10;
    const unsigned long long mod100 = n % 100;
    const bool million = n != 0 && n % 1000000 == 0;
    switch (language) {
        case L::EN:
        case L::DE:
        case L::TR:
            return n == 1 ? "one" : "other";
        case L::IT:
        case L::ES:
            return n == 1 ? "one" : million ? "many" : "other";
        case L::FR:
        case L::PT:
            return n <= 1 ? "one" : million ? "many" : "other";
        case L::RU:
            if (mod10 == 1 && mod100 != 11) return "one";
            if (mod10 >= 2 && mod10 <= 4 && (mod100 < 12 || mod100 > 14)) return "few";
            return "many";
        case L::AR:
            if (n == 0) return "zero";
            if (n == 1) return "one";
            if (n == 2) return "two";
            if (mod100 >= 3 && mod100 <= 10) return "few";
            if (mod100 >= 11) return "many";
            return "other";
        default:  // Korean, Japanese, Chinese, Thai, Indonesian and Malay have one form
            return "other";
    }
}

}  // namespace

const char* LocaleName(LANGUAGE_TYPE language) {
    const int i = static_cast<int>(language);
    return i >= 0 && i < kLanguageCount ? kLocales[static_cast<size_t>(i)] : "en";
}

std::string FormatCount(long long value, LANGUAGE_TYPE language) {
    const unsigned long long magnitude =
        value < 0 ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    const std::string digits = std::to_string(magnitude);
    const Grouping g = GroupingOf(language);
    std::string out;
    const bool grouped = static_cast<int>(digits.size()) >= g.minimumDigits;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (grouped && i > 0 && (digits.size() - i) % 3 == 0) out += g.separator;
        out += digits[i];
    }
    return value < 0 ? "-" + out : out;
}

std::string PluralCategory(long long count, LANGUAGE_TYPE language) {
    const unsigned long long n =
        count < 0 ? 0ull - static_cast<unsigned long long>(count) : static_cast<unsigned long long>(count);
    return Category(n, language);
}
