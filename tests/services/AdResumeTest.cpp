// The desktop stand-in's video in the running shell: its screen, its countdown, its close button,
// and coming back to the app during play (from our own video the game goes on; from anywhere
// else it pauses).
#include <gtest/gtest.h>

#include "engine/app/AppEvents.h"
#include "engine/ui/UiText.h"
#include "services/AdManager.h"
#include "services/DesktopVideoAds.h"
#include "services/SDKSettings.h"
#include "ui/services/UIPopupRewardVideo.h"
#include "ui/shell/ShellFixture.h"
#include "ui/shell/UIManager.h"

class AdResumeTest : public ShellFixture {
protected:
    void TearDown() override {
        AdManager::Instance().Shutdown();
        ShellFixture::TearDown();
    }
    // What the game scene reads when the player comes back (the pause popup opens on true).
    bool ReturnSeenByScene() {
        bool seen = false;
        engine::Subscription scene(Main::ResumeNotice(), [&seen] { seen = AdManager::Instance().m_donShowPauseAds; });
        engine::AppEvents::EnteredForeground().Invoke();
        Frames(2);
        return seen;
    }
};

TEST_F(AdResumeTest, TheReturnFromAVideoDoesNotPauseTheGameButTheNextReturnFromElsewhereDoes) {
    StartUpAndLoad("SceneGame");
    ASSERT_EQ(SceneName(), "SceneGame");
    Frames(30);
    DesktopVideoAds* ads = DesktopVideoAds::Current();
    ASSERT_NE(ads, nullptr) << "start-up runs the video service on the desktop stand-in";
    bool rewarded = false;
    AdManager::Instance().ShowReward(REWARD_AD_TYPE::NORMAL, nullptr, nullptr, [&rewarded] { rewarded = true; });
    Frames(3);
    ASSERT_TRUE(ads->IsPlaying());

    EXPECT_FALSE(ReturnSeenByScene()) << "our own outing is not a pause";

    ads->Close();
    Frames(3);
    EXPECT_FALSE(rewarded);
    EXPECT_TRUE(ReturnSeenByScene()) << "the flag was re-armed by the first return";
}

TEST_F(AdResumeTest, TheVideoScreenCountsDownAndClosesItselfOnceThePlayerIsPaid) {
    StartUpAndLoad("SceneLobby");
    Frames(10);  // the stand-in has loaded its first video
    DesktopVideoAds* ads = DesktopVideoAds::Current();
    ASSERT_NE(ads, nullptr);
    ads->SetVideoSeconds(2.0f);
    int gems = 0;
    AdManager::Instance().ShowReward(REWARD_AD_TYPE::NORMAL, nullptr, nullptr, [&gems] { gems += 10; });
    Frames(2);
    auto* video = UIManager::Instance().GetOpenPopup<UIPopupRewardVideo>();
    ASSERT_NE(video, nullptr) << "the video covers the screen";
    EXPECT_EQ(video->m_textCountdown->text, "2");
    Frames(60);
    EXPECT_EQ(video->m_textCountdown->text, "1");
    EXPECT_EQ(gems, 0);
    Frames(64);
    EXPECT_EQ(gems, 10);
    EXPECT_EQ(UIManager::Instance().GetOpenPopup<UIPopupRewardVideo>(), nullptr);
}

TEST_F(AdResumeTest, TheVideoScreensCloseButtonLeavesEarlyWithNothingGranted) {
    StartUpAndLoad("SceneLobby");
    Frames(10);  // the stand-in has loaded its first video
    int gems = 0;
    bool closed = false;
    AdManager::Instance().ShowReward(
        REWARD_AD_TYPE::NORMAL, nullptr, [&closed] { closed = true; }, [&gems] { gems += 10; });
    Frames(30);
    auto* video = UIManager::Instance().GetOpenPopup<UIPopupRewardVideo>();
    ASSERT_NE(video, nullptr);
    ASSERT_TRUE(video->m_btnClose->Click());
    Frames(60 * 6);
    EXPECT_TRUE(closed);
    EXPECT_EQ(gems, 0);
    EXPECT_EQ(UIManager::Instance().GetOpenPopup<UIPopupRewardVideo>(), nullptr);
}
