// Every video button (the reward popups' and the continue's) against a video service that fails:
// with no fill, a show never answered, a video that closes early or fails once open, the press pays
// nothing and leaves the button alive, so the next press, with a video to show, pays. The continue's
// timer holds only once a video is on screen.

#include <functional>
#include <string>
#include <vector>

#include "data/GameTypes.h"
#include "data/Profile.h"
#include "data/Table.h"
#include "game/level/IngameData.h"
#include "game/scene/GameScene.h"
#include "ui/ingame/end/UIPopupContinue.h"
#include "ui/rewards/RewardFixture.h"
#include "ui/rewards/UIPopupDailyFree.h"
#include "ui/rewards/UIPopupGiftEffect.h"
#include "ui/rewards/UIPopupRewardAdsGem.h"
#include "ui/shell/IngamePopupRoutes.h"
#include "ui/shell/SceneGame.h"

namespace {

struct VideoButton {
    const char* name;
    std::function<engine::UiButton*()> open;  // opens the popup, waits for it, gives its button
    std::function<int()> paid;                // what the player has from it so far
    std::function<bool()> watching = {};      // the popup holds for a video on screen
};

int OwnedGemsNow() {
    return ProfileInPlay().data.user.userData.saveData->gem + ProfileInPlay().data.user.userData.saveData->prevGem;
}

class VideoButtonModesTest : public RewardFixture {
protected:
    void TearDown() override {
        Data::Play().giftCount = 0;
        RewardFixture::TearDown();
    }
    static std::vector<VideoButton> Buttons() {
        return {
            {"the gift's video",
             [] {
                 Controller::Ingame::SetGiftCount(Data::Play(), 1);
                 auto* gift = UIManager::Instance().OpenPopup<UIPopupGiftEffect>();
                 for (const auto& p : Table::Reward::tablePresentRewards) {
                     if (p.type == ToInt(REWARD_TYPE::GEM)) gift->SetPresent(p);
                 }
                 Seconds(1.5f);
                 return gift->m_btnShowAds;
             },
             OwnedGemsNow},
            {"the gem offer",
             [] {
                 ProfileInPlay().data.user.shopPopupAdsRewardCount = 3;
                 IngamePopupRoutes::Open(PopupRequest{"RewardAdsGem"});
                 Seconds(0.5f);
                 return UIManager::Instance().GetOpenPopup<UIPopupRewardAdsGem>()->m_btnShowAds;
             },
             OwnedGemsNow},
            {"the daily free claim",
             [] {
                 ProfileInPlay().data.dailyFree.dailyFreeData.saveData->rewardCount = 0;  // three claims a day
                 auto* popup = UIManager::Instance().OpenPopup<UIPopupDailyFree>();
                 Seconds(0.5f);
                 return popup->m_btnShowAds;
             },
             OwnedGemsNow},
            {"the reward's x2",
             [] {
                 Controller::User::AddPrevGem(ProfileInPlay(), 40);
                 UIPopupRewardEffect* reward = UIPopupRewardEffect::OpenGems(40, 2);
                 Settle();
                 return reward->m_btnAds;
             },
             OwnedGemsNow},
            // Last: it leaves the lobby for a level.
            {"the continue's video",
             []() -> engine::UiButton* {
                 SetNextGameLevel(5);
                 if (!engine::SceneManager::Get().LoadSceneNow(SceneGame::kSceneName) || !RunUntilFirstAim()) {
                     return nullptr;
                 }
                 Controller::Ingame::ChangeState(GAME_STATE::DIE);
                 Seconds(1.0f);
                 auto* offer = UIManager::Instance().GetOpenPopup<UIPopupContinue>();
                 if (offer == nullptr) return nullptr;
                 offer->m_maxTimer = 60.0f;  // the waits below outlast the ten seconds
                 return offer->m_btnAds;
             },
             [] { return Data::Play().isEnableContinueAds ? 0 : 1; },
             [] {
                 auto* offer = UIManager::Instance().GetOpenPopup<UIPopupContinue>();
                 return offer != nullptr && offer->IsWatchingVideo();
             }},
        };
    }
};

// Before, a press with no video, or one the service never answered, left the popup waiting on a
// close that never came: the gift could not be closed, the other buttons stayed dead.
TEST_F(VideoButtonModesTest, AFailedVideoPaysNothingAndTheButtonStillWorks) {
    using Mode = DesktopVideoAds::Mode;
    const Mode failing[] = {Mode::NoFill, Mode::Silent, Mode::ClosesEarly, Mode::FailsAfterOpening};
    for (const VideoButton& b : Buttons()) {
        for (const Mode mode : failing) {
            SCOPED_TRACE(std::string(b.name) + ", mode " + std::to_string(static_cast<int>(mode)));
            UIManager::Instance().CloseAllPopup();
            Settle();
            User().gem = 0;
            User().prevGem = 0;
            engine::UiButton* button = b.open();
            ASSERT_NE(button, nullptr);
            const int owned = b.paid();
            Ads().SetMode(mode);
            button->Click();
            Frames(3);
            const bool opens = mode == Mode::ClosesEarly || mode == Mode::FailsAfterOpening;
            if (b.watching) EXPECT_EQ(b.watching(), opens) << "held only for a video on screen";
            Seconds(AdManager::kOpenWaitSec + 1.0f);
            EXPECT_FALSE(Ads().IsPlaying());
            EXPECT_EQ(b.paid(), owned) << "nothing paid";
            if (b.watching) EXPECT_FALSE(b.watching()) << "let go once the video went";

            Ads().SetMode(Mode::Fill);
            Seconds(6.0f);  // a video loaded again after the failed ones
            button->Click();
            FinishVideo();
            Settle();
            EXPECT_GT(b.paid(), owned) << "the next press showed a video and paid";
        }
    }
}

}  // namespace
