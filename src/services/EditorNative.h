#pragma once
// Fixed codes, for the development editor (a Korean device, so both consent screens can be seen)
// and for tests that need a given country.

#include "services/INative.h"

class EditorNative : public INative {
public:
    EditorNative() = default;
    EditorNative(std::string language, std::string country)
        : m_language(std::move(language)), m_country(std::move(country)) {}
    std::string GetLanguageCode() const override { return m_language; }
    std::string GetCountryCode() const override { return m_country; }

private:
    std::string m_language = "KO";
    std::string m_country = "KR";
};
