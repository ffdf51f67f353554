#pragma once
// What the game asks of the device's own code: its locale and network state. One implementation
// per platform stands behind NativeManager.

#include <functional>
#include <string>

class INative {
public:
    virtual ~INative() = default;
    virtual void Init() {}
    virtual bool GetIsEnableNetwork() const { return true; }
    virtual void AddEventChangeNetwork(const std::function<void(bool)>& /*action*/) {}
    virtual void RemoveEventChangeNetwork(const std::function<void(bool)>& /*action*/) {}
    virtual std::string GetLanguageCode() const = 0;
    virtual std::string GetCountryCode() const = 0;
};
