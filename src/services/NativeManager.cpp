#include "services/NativeManager.h"

#include <cctype>

#include "services/DeviceNative.h"

namespace {

std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

INative& NativeManager::Native() {
    if (!_native) {
        _native = std::make_unique<DeviceNative>();
        _native->Init();
    }
    return *_native;
}

std::string NativeManager::GetLanguageCode() { return Upper(Native().GetLanguageCode()); }
std::string NativeManager::GetCountryCode() { return Upper(Native().GetCountryCode()); }
bool NativeManager::GetIsEnableNetwork() { return Native().GetIsEnableNetwork(); }

void NativeManager::SetNative(std::unique_ptr<INative> native) {
    _native = std::move(native);
    if (_native) _native->Init();
}
