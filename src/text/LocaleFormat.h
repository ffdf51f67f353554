#pragma once
// Counts and plural forms as each language writes them, by CLDR's rules: "1,470" in English,
// "1.470" in German, "1 470" in Russian, Spanish leaving four digits ungrouped; one, few, many or
// other by the count. Written out here rather than asked of ICU's formatting library, which the
// web build does not carry; a test holds every language to ICU's answers on the desktop.

#include <string>
#include <vector>

#include "text/LANGUAGE_TYPE.h"

// The ICU locale of a language ("ko", "zh_Hant", "ar@numbers=latn", ...), for the test that holds
// these rules to ICU's.
const char* LocaleName(LANGUAGE_TYPE language);

// A whole number with the language's grouping; Arabic keeps the digits the board shows.
std::string FormatCount(long long value, LANGUAGE_TYPE language);

// CLDR's plural category of a whole `count`: "zero", "one", "two", "few", "many" or "other".
std::string PluralCategory(long long count, LANGUAGE_TYPE language);

// A date and time of day as a phone set to the language shows it, by CLDR's numeric forms:
// "12/23/2026, 9:01 PM", "23.12.2026, 21:01", "2026/12/23 21:01"; the Thai year counts from the
// Buddhist era. `month` 1-12, `hour` 0-23.
std::string FormatDateTime(int year, int month, int day, int hour, int minute, LANGUAGE_TYPE language);

// Every "{i}" of `format` replaced by args[i]; other braces are left as they are.
std::string FillArgs(std::string format, const std::vector<std::string>& args);
