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

struct DateForm {
    const char* pattern;  // CLDR's best pattern for a numeric date with the hour and minute
    const char* am;
    const char* pm;
};

// Indexed by LANGUAGE_TYPE, as ICU 72 answers for the skeleton "yMdjm".
constexpr std::array<DateForm, kLanguageCount> kDateForms = {{
    {"y. M. d. a h:mm", "\uc624\uc804", "\uc624\ud6c4"},
    {"M/d/y, h:mm\u202fa", "AM", "PM"},
    {"y/M/d H:mm", "", ""},
    {"dd/MM/y HH:mm", "", ""},
    {"dd.MM.y, HH:mm", "", ""},
    {"dd/MM/y, HH:mm", "", ""},
    {"d.M.y, HH:mm", "", ""},
    {"d/M/y, H:mm", "", ""},
    {"d/M/y HH:mm", "", ""},
    {"d/M/y, HH:mm", "", ""},
    {"d/M/y, HH.mm", "", ""},
    {"y/M/d HH:mm", "", ""},
    {"y/M/d ah:mm", "\u4e0a\u5348", "\u4e0b\u5348"},
    {"d\u200f/M\u200f/y\u060c h:mm a", "\u0635", "\u0645"},
    {"d/M/y, h:mm\u202fa", "PG", "PTG"},
    {"dd.MM.y HH:mm", "", ""},
}};

void AppendNumber(std::string& out, int value, std::size_t width) {
    const std::string digits = std::to_string(value);
    if (digits.size() < width) out.append(width - digits.size(), '0');
    out += digits;
}

}  // namespace

std::string FormatDateTime(int year, int month, int day, int hour, int minute, LANGUAGE_TYPE language) {
    const int i = static_cast<int>(language);
    const DateForm& form = kDateForms[static_cast<size_t>(i >= 0 && i < kLanguageCount ? i : 1)];
    if (language == L::TH) year += 543;
    const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    std::string out;
    for (const char* p = form.pattern; *p != '\0';) {
        const char c = *p;
        std::size_t run = 1;
        while (p[run] == c) ++run;
        switch (c) {
            case 'y':
                AppendNumber(out, year, run);
                break;
            case 'M':
                AppendNumber(out, month, run);
                break;
            case 'd':
                AppendNumber(out, day, run);
                break;
            case 'H':
                AppendNumber(out, hour, run);
                break;
            case 'h':
                AppendNumber(out, hour12, run);
                break;
            case 'm':
                AppendNumber(out, minute, run);
                break;
            case 'a':
                out += hour < 12 ? form.am : form.pm;
                break;
            default:
                out.append(p, run);
                break;
        }
        p += run;
    }
    return out;
}

std::string FillArgs(std::string format, const std::vector<std::string>& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        // Searching on from after the inserted text, so an argument holding "{1}" stays as it is.
        for (std::size_t at = format.find(mark); at != std::string::npos; at = format.find(mark, at + args[i].size())) {
            format.replace(at, mark.size(), args[i]);
        }
    }
    return format;
}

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
