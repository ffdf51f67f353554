#pragma once
// The reward popups in the running shell on the shipped templates and tables, with the desktop
// stand-in's videos: watch one to the end, or leave it early.

#include <nlohmann/json.hpp>

#include "services/AdManager.h"
#include "services/DesktopVideoAds.h"
#include "ui/rewards/UIPopupRewardEffect.h"
#include "ui/shell/ShellFixture.h"
#include "ui/shell/UIManager.h"

class RewardFixture : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        StartUpAndLoad("SceneLobby");
        Frames(10);  // the stand-in has loaded its first video
        UIManager::Instance().CloseAllPopup();
        User().gem = 0;
        User().prevGem = 0;
        if (DesktopVideoAds* ads = DesktopVideoAds::Current()) ads->SetVideoSeconds(0.5f);
    }
    void TearDown() override {
        AdManager::Instance().Shutdown();
        ShellFixture::TearDown();
    }
    static void Seconds(float s) { Frames(static_cast<int>(s * 60.0f) + 1); }
    // Long enough for any opening clip and gem flight to end.
    static void Settle() { Seconds(3.0f); }
    static DesktopVideoAds& Ads() { return *DesktopVideoAds::Current(); }
    // Lets the video that a press started play to its end (it pays) or closes it early.
    static void FinishVideo(bool watched = true) {
        Frames(3);
        ASSERT_TRUE(Ads().IsPlaying()) << "the press started a video";
        if (watched) {
            Seconds(Ads().VideoSeconds() + 0.2f);
        } else {
            Ads().Close();
            Frames(3);
        }
        ASSERT_FALSE(Ads().IsPlaying());
    }
    static int SavedGem() {
        const auto doc = nlohmann::json::parse(Prefs().GetString("userData", "{}"), nullptr, false);
        return doc.is_object() ? doc.value("gem", -1) : -1;
    }
    static int SavedPrevGem() {
        const auto doc = nlohmann::json::parse(Prefs().GetString("userData", "{}"), nullptr, false);
        return doc.is_object() ? doc.value("prevGem", -1) : -1;
    }
    static UIPopupRewardEffect* RewardPopup() { return UIManager::Instance().GetOpenPopup<UIPopupRewardEffect>(); }
    // Gems in the balance and still pending: what the player owns.
    static int OwnedGems() { return User().gem + User().prevGem; }
};
