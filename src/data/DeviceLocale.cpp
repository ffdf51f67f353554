#include "data/DeviceLocale.h"

#include <cctype>

#include "engine/platform/Device.h"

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
std::function<std::string(bool)>& Source() {
    static std::function<std::string(bool)> source;
    return source;
}

std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string FromDevice(bool country) {
    if (Source()) return Upper(Source()(country));
    const engine::platform::LocaleCode code = engine::platform::PreferredLocale();
    return Upper(country ? code.country : code.language);
}

}  // namespace

std::string LanguageCode() { return LanguageOverride() ? *LanguageOverride() : FromDevice(false); }
std::string CountryCode() { return CountryOverride() ? *CountryOverride() : FromDevice(true); }

void SetOverride(std::optional<std::string> language, std::optional<std::string> country) {
    LanguageOverride() = std::move(language);
    CountryOverride() = std::move(country);
}

void SetSource(std::function<std::string(bool)> source) { Source() = std::move(source); }

void Reset() {
    SetOverride(std::nullopt, std::nullopt);
    Source() = nullptr;
}

}  // namespace DeviceLocale
