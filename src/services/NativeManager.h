#pragma once
// The device's language and country codes, upper case ("KO", "KR"); empty when the device does
// not say. The platform's implementation is chosen on first use; tests may install their own.

#include <memory>
#include <string>

#include "services/INative.h"

class NativeManager {
public:
    static std::string GetLanguageCode();
    static std::string GetCountryCode();
    static bool GetIsEnableNetwork();
    // Replaces the implementation (null goes back to the platform's on next use).
    static void SetNative(std::unique_ptr<INative> native);

private:
    static INative& Native();
    static inline std::unique_ptr<INative> _native;
};
