// Coming back to the app during play: from a video the game itself showed, the game goes on;
// from anywhere else, it pauses.
#include <gtest/gtest.h>

#include "engine/app/AppEvents.h"
#include "services/AdManager.h"
#include "services/DesktopVideoAds.h"
#include "services/SDKSettings.h"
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
