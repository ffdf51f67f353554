#include "text/LocaleFormat.h"

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/plurrule.h>
#include <unicode/unistr.h>

#include <array>
#include <memory>
#include <optional>

namespace {

// Indexed by LANGUAGE_TYPE. Arabic digits stay Western: the bricks, the score and the prices
// all show them, and a mix of two digit sets in one screen reads worse than either.
constexpr std::array<const char*, kLanguageCount> kLocales = {
    "ko", "en", "ja", "fr",      "ru",      "pt_BR",           "de", "es",
    "th", "it", "id", "zh_Hans", "zh_Hant", "ar@numbers=latn", "ms", "tr"};

// ICU's formatters are costly to make and the screens format every frame a counter changes:
// one of each per language, made on first use.
struct LocaleTools {
    std::optional<icu::number::LocalizedNumberFormatter> number;
    std::unique_ptr<icu::PluralRules> plural;
    std::unique_ptr<icu::DateFormat> date;
};

LocaleTools& Tools(LANGUAGE_TYPE language) {
    static std::array<LocaleTools, kLanguageCount> tools;
    const int i = static_cast<int>(language);
    LocaleTools& t = tools[static_cast<size_t>(i >= 0 && i < kLanguageCount ? i : 1)];
    if (!t.number) {
        const icu::Locale locale(LocaleName(language));
        // The formatter, not the older NumberFormat: only it keeps CLDR's minimum grouping (Spanish "1470").
        t.number = icu::number::NumberFormatter::withLocale(locale);
        UErrorCode err = U_ZERO_ERROR;
        t.plural.reset(icu::PluralRules::forLocale(locale, err));
        if (U_FAILURE(err)) t.plural.reset();
        t.date.reset(icu::DateFormat::createDateTimeInstance(icu::DateFormat::kShort, icu::DateFormat::kShort, locale));
    }
    return t;
}

std::string Utf8(const icu::UnicodeString& s) {
    std::string out;
    s.toUTF8String(out);
    return out;
}

}  // namespace

const char* LocaleName(LANGUAGE_TYPE language) {
    const int i = static_cast<int>(language);
    return i >= 0 && i < kLanguageCount ? kLocales[static_cast<size_t>(i)] : "en";
}

std::string FormatCount(long long value, LANGUAGE_TYPE language) {
    LocaleTools& t = Tools(language);
    if (!t.number) return std::to_string(value);
    UErrorCode err = U_ZERO_ERROR;
    const icu::UnicodeString out = t.number->formatInt(static_cast<int64_t>(value), err).toString(err);
    return U_SUCCESS(err) ? Utf8(out) : std::to_string(value);
}

std::string PluralCategory(long long count, LANGUAGE_TYPE language) {
    LocaleTools& t = Tools(language);
    if (!t.plural) return "other";
    return Utf8(t.plural->select(static_cast<int32_t>(count)));
}

std::string FormatDateTime(std::time_t when, LANGUAGE_TYPE language) {
    LocaleTools& t = Tools(language);
    if (!t.date) return {};
    icu::UnicodeString out;
    t.date->format(static_cast<UDate>(when) * 1000.0, out);
    return Utf8(out);
}
