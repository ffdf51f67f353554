#pragma once
// The platform services' settings, from the resource "SDKSettings": keys, application ids and
// placement ids live there, never in code. Missing or bad fields keep their defaults.

#include <string>
#include <vector>

struct SDKPlatformSettings {
    std::string ID_iOS;
    std::string ID_AOS;
    // The Android id on Android devices, the other one elsewhere.
    const std::string& GetID() const;
};

struct SDKSettings {
    bool isEnableLog = false;
    bool isTestAds = false;
    // The analytics opt-out: no back end records anything while it is on.
    bool isAnalyticsOptOut = false;
    std::string attributionKey;
    std::string storeAppId;
    std::string videoSdkKey;
    std::vector<SDKPlatformSettings> rewardIds;  // by REWARD_AD_TYPE
    // The desktop stand-ins: how long their "video" plays, how slow their sign-in is.
    float desktopVideoSeconds = 5.0f;
    float desktopLoginSeconds = 0.0f;
    // Development builds: how the video stand-in fails ("fill", "no-fill", "silent",
    // "closes-early", "fails-after-opening").
    std::string desktopVideoMode;
    // How often closing the gem shop offers free gems for a video in one session (0: never); the
    // player did not ask for it, so it may not come every time.
    int shopOfferPerSession = 1;
    // How often a day the free gems open by themselves when a game returns to the lobby (0: never).
    int dailyFreeOffersPerDay = 1;

    static const SDKSettings& Get();
    // Reads the resource again (tests change it through Override).
    static void Reload();
    static SDKSettings& Override();
};
