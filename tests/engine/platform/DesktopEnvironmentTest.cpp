// The desktop works out its folder and locale without SDL; SDL, linked into the tests, is the
// oracle: for every environment below both must give the same answer.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/DesktopEnvironment.h"

namespace fs = std::filesystem;

namespace {

// Sets (or, with nullopt, removes) environment variables for one case and puts them back after.
class ScopedEnvironment {
public:
    explicit ScopedEnvironment(const std::vector<std::pair<const char*, std::optional<std::string>>>& values) {
        for (const auto& [name, value] : values) {
            const char* old = std::getenv(name);
            m_saved.push_back({name, old != nullptr ? std::optional<std::string>(old) : std::nullopt});
            Put(name, value);
        }
    }
    ~ScopedEnvironment() {
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) Put(it->first, it->second);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    static void Put(const char* name, const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    std::vector<std::pair<const char*, std::optional<std::string>>> m_saved;
};

std::string SdlFirstLocale() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string out;
    if (locales != nullptr && locales[0].language != nullptr) {
        out = locales[0].language;
        if (locales[0].country != nullptr) out += std::string("_") + locales[0].country;
    }
    SDL_free(locales);
    return out;
}

}  // namespace

TEST(DesktopEnvironment, ExecutableFolderIsSdlsBasePath) {
    char* base = SDL_GetBasePath();
    ASSERT_NE(base, nullptr);
    const std::string expected = base;
    SDL_free(base);
    EXPECT_EQ(engine::platform::ExecutableFolder(), expected);
}

TEST(DesktopEnvironment, FirstListedLocaleIsSdlsFirst) {
    struct Case {
        std::optional<std::string> lang;
        std::optional<std::string> language;
    };
    const Case cases[] = {
        {"ko_KR.UTF-8", std::nullopt}, {"de_DE@euro", std::nullopt},
        {"fr", std::nullopt},          {"C", "pt_BR:pt"},
        {"C.UTF-8", std::nullopt},     {std::nullopt, "ja_JP:en_US"},
        {"", "es_ES.UTF-8"},           {"ar_EG.UTF-8", "th_TH"},
        {std::nullopt, std::nullopt},  {"C", "C:ru_RU"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("LANG=" + c.lang.value_or("(unset)") + " LANGUAGE=" + c.language.value_or("(unset)"));
        const ScopedEnvironment env({{"LANG", c.lang}, {"LANGUAGE", c.language}});
        EXPECT_EQ(engine::platform::FirstListedLocale(), SdlFirstLocale());
    }
}
