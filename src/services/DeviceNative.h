#pragma once
// The desktop's and the phones' answer: the locale the system prefers (SDL's list, else the
// environment's LANG and friends).

#include "services/INative.h"

class DeviceNative : public INative {
public:
    std::string GetLanguageCode() const override;
    std::string GetCountryCode() const override;
};
