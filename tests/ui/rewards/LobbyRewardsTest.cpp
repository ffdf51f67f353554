// What the lobby opens by itself as it shows: today's bonus while it waits, nothing once it is
// paid, the next day's card after midnight; the daily free gems never open by themselves.

#include "ui/rewards/RewardFixture.h"
#include "ui/rewards/UIDailyBonusReward.h"
#include "ui/rewards/UIPopupDailyBonus.h"
#include "ui/rewards/UIPopupDailyFree.h"

namespace {

class LobbyRewardsTest : public RewardFixture {
protected:
    static UIPopupDailyBonus* ShowLobby() {
        UIManager::Instance().CloseAllPopup();
        EXPECT_TRUE(engine::SceneManager::Get().LoadSceneNow("SceneLobby"));
        Seconds(0.6f);
        return UIManager::Instance().GetOpenPopup<UIPopupDailyBonus>();
    }
    static bool IsToday(const UIPopupDailyBonus* popup, int card) {
        return popup->m_arrayDailyReward[card]->m_objToday->ActiveSelf();
    }
};

TEST_F(LobbyRewardsTest, TheLobbyOpensTodaysBonusOnceADay) {
    UIPopupDailyBonus* popup = ShowLobby();
    ASSERT_NE(popup, nullptr) << "the first launch's bonus opens by itself";
    EXPECT_TRUE(IsToday(popup, 0));
    EXPECT_EQ(UIManager::Instance().GetOpenPopup<UIPopupDailyFree>(), nullptr);
    popup->m_btnReceive->Click();
    Settle();
    RewardPopup()->m_btnReceive->Click();
    Settle();

    SetNow(2026, 3, 10, 23, 59, 59);
    EXPECT_EQ(ShowLobby(), nullptr) << "paid today: the lobby shows alone";

    SetNow(2026, 3, 11, 0, 0, 1);
    popup = ShowLobby();
    ASSERT_NE(popup, nullptr) << "after midnight the next card waits";
    EXPECT_TRUE(IsToday(popup, 1));
}

}  // namespace
