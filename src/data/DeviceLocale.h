#pragma once
// The device's language and country codes in upper case ("EN", "GB"); empty when unknown.
// Read from SDL's preferred locales; tests and platform code may override them.

#include <optional>
#include <string>

namespace DeviceLocale {

std::string LanguageCode();
std::string CountryCode();
void SetOverride(std::optional<std::string> language, std::optional<std::string> country);
void Reset();

}  // namespace DeviceLocale
