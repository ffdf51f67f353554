#pragma once
// The device's language and country codes in upper case ("EN", "GB"); empty when unknown.
// Read from the platform's preferred locale, or from the source start-up installs (the device
// services); tests and platform code may override them.

#include <functional>
#include <optional>
#include <string>

namespace DeviceLocale {

std::string LanguageCode();
std::string CountryCode();
void SetOverride(std::optional<std::string> language, std::optional<std::string> country);
// Where codes come from when not overridden: `source(false)` the language, `source(true)` the
// country. An empty function goes back to the platform's preferred locale.
void SetSource(std::function<std::string(bool country)> source);
void Reset();

}  // namespace DeviceLocale
