#pragma once
// Numbers, plural forms and dates as each language writes them, from ICU's CLDR data: "1,470" in
// English, "1.470" in German, "1 470" in Russian; one, few, many or other by the count.

#include <ctime>
#include <string>

#include "text/LANGUAGE_TYPE.h"

// The ICU locale of a language ("ko", "zh_Hant", "ar@numbers=latn", ...).
const char* LocaleName(LANGUAGE_TYPE language);

// A whole number with the language's grouping; Arabic keeps the digits the board shows.
std::string FormatCount(long long value, LANGUAGE_TYPE language);

// CLDR's plural category of `count`: "zero", "one", "two", "few", "many" or "other".
std::string PluralCategory(long long count, LANGUAGE_TYPE language);

// A local date and time, short, in the language's order ("2027. 1. 4. 오전 1:37", "04.01.2027, 01:37").
std::string FormatDateTime(std::time_t when, LANGUAGE_TYPE language);
