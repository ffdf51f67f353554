#include "data/DeviceLocale.h"

#include <SDL.h>

#include <cctype>

namespace DeviceLocale {
namespace {

std::optional<std::string>& LanguageOverride() {
    static std::optional<std::string> value;
    return value;
}
std::optional<std::string>& CountryOverride() {
    static std::optional<std::string> value;
    return value;
}

std::string Upper(const char* s) {
    std::string out = s != nullptr ? s : "";
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// The first preferred locale's language or country.
std::string FromSdl(bool country) {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (locales == nullptr) return {};
    std::string out = locales[0].language != nullptr ? Upper(country ? locales[0].country : locales[0].language) : "";
    SDL_free(locales);
    return out;
}

}  // namespace

std::string LanguageCode() { return LanguageOverride() ? *LanguageOverride() : FromSdl(false); }
std::string CountryCode() { return CountryOverride() ? *CountryOverride() : FromSdl(true); }

void SetOverride(std::optional<std::string> language, std::optional<std::string> country) {
    LanguageOverride() = std::move(language);
    CountryOverride() = std::move(country);
}

void Reset() { SetOverride(std::nullopt, std::nullopt); }

}  // namespace DeviceLocale
