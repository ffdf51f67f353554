#include "services/DeviceNative.h"

#include "engine/platform/Device.h"

std::string DeviceNative::GetLanguageCode() const { return engine::platform::PreferredLocale().language; }
std::string DeviceNative::GetCountryCode() const { return engine::platform::PreferredLocale().country; }
