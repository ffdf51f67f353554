// Every reward popup's video button against a video service that fails: with no fill, a show never
// answered, a video that closes early or fails once open, the press pays nothing and leaves the
// button alive, so the next press, with a video to show, pays.

#include <functional>
#include <string>
#include <vector>

#include "data/GameTypes.h"
#include "data/Profile.h"
#include "data/Table.h"
#include "game/level/IngameData.h"
#include "ui/rewards/RewardFixture.h"
#include "ui/rewards/UIPopupDailyFree.h"
#include "ui/rewards/UIPopupGiftEffect.h"
#include "ui/rewards/UIPopupRewardAdsGem.h"
#include "ui/shell/IngamePopupRoutes.h"

namespace {

struct VideoButton {
    const char* name;
    std::function<engine::UiButton*()> open;  // opens the popup, waits for it, gives its button
};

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
             }},
            {"the gem offer",
             [] {
                 ProfileInPlay().data.user.shopPopupAdsRewardCount = 3;
                 IngamePopupRoutes::Open(PopupRequest{"RewardAdsGem"});
                 Seconds(0.5f);
                 return UIManager::Instance().GetOpenPopup<UIPopupRewardAdsGem>()->m_btnShowAds;
             }},
            {"the daily free claim",
             [] {
                 ProfileInPlay().data.dailyFree.dailyFreeData.saveData->rewardCount = 0;  // three claims a day
                 auto* popup = UIManager::Instance().OpenPopup<UIPopupDailyFree>();
                 Seconds(0.5f);
                 return popup->m_btnShowAds;
             }},
            {"the reward's x2",
             [] {
                 Controller::User::AddPrevGem(ProfileInPlay(), 40);
                 UIPopupRewardEffect* reward = UIPopupRewardEffect::OpenGems(40, 2);
                 Settle();
                 return reward->m_btnAds;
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
            const int owned = OwnedGems();
            Ads().SetMode(mode);
            button->Click();
            Seconds(AdManager::kOpenWaitSec + 1.0f);
            EXPECT_FALSE(Ads().IsPlaying());
            EXPECT_EQ(OwnedGems(), owned) << "nothing paid";

            Ads().SetMode(Mode::Fill);
            Seconds(6.0f);  // a video loaded again after the failed ones
            button->Click();
            FinishVideo();
            Settle();
            EXPECT_GT(OwnedGems(), owned) << "the next press showed a video and paid";
        }
    }
}

}  // namespace
