// The free-gems screen on the shipped templates: claims pay once and are saved, a waiting card
// does nothing, and the daily free entry counts down to midnight once today's claims are used.

#include <nlohmann/json.hpp>

#include "data/GameTypes.h"
#include "data/Profile.h"
#include "engine/app/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "text/TranslateManager.h"
#include "ui/rewards/UIAchievement.h"
#include "ui/rewards/UIPlayTimeReward.h"
#include "ui/rewards/UIPopupAchievement.h"
#include "ui/rewards/UIPopupRewardEffect.h"
#include "ui/shell/ShellFixture.h"
#include "ui/shell/UIManager.h"

namespace {

class UIPopupAchievementTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        StartUpAndLoad("SceneLobby");
        User().gem = 0;
        User().prevGem = 0;
    }
    static UIPopupAchievement* Open() {
        auto* popup = UIManager::Instance().OpenPopup<UIPopupAchievement>();
        Frames(24);
        return popup;
    }
    // Receives the reward popup a claim opened; null when none was open.
    static UIPopupRewardEffect* TakeReward() {
        auto* reward = UIManager::Instance().GetOpenPopup<UIPopupRewardEffect>();
        if (reward == nullptr) return nullptr;
        EXPECT_EQ(reward->m_textAds->text, "Get x2") << "claims offer the doubling video";
        reward->m_btnReceive->Click();
        Frames(30);
        return reward;
    }
    static int SavedGem() {
        const auto doc = nlohmann::json::parse(Prefs().GetString("userData", "{}"), nullptr, false);
        return doc.is_object() ? doc.value("gem", -1) : -1;
    }
};

TEST_F(UIPopupAchievementTest, ClaimsPayOnceThroughTheFlightAndWaitingCardsPayNothing) {
    for (int i = 0; i < 3; ++i)
        Controller::Achievement::AddAchievement(ProfileInPlay(), ToInt(ACHIEVEMENT_TYPE::USE_ITEM));
    Controller::PlayTime::AddPlayTime(ProfileInPlay(), 5 * 60);
    UIPopupAchievement* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->m_arrayAchievements.size(), ProfileInPlay().data.achievement.achievementDatas.size());
    ASSERT_EQ(popup->m_arrayPlaytimeRewards.size(), ProfileInPlay().data.playTime.playTimeDatas.size());

    const int itemReward =
        ProfileInPlay().data.achievement.GetAchievementData(ToInt(ACHIEVEMENT_TYPE::USE_ITEM))->reward;
    UIAchievement* useItem = popup->m_arrayAchievements[1];
    useItem->m_btnReceive->Click();
    useItem->m_btnReceive->Click();
    popup->m_arrayAchievements[0]->m_btnReceive->Click();  // not reached: nothing
    Frames(200);
    EXPECT_EQ(User().gem, itemReward);
    EXPECT_EQ(SavedGem(), itemReward);
    ASSERT_NE(TakeReward(), nullptr) << "the reward popup shows the claim";
    EXPECT_EQ(useItem->m_textAchievementCount->text, "3/3");
    EXPECT_FALSE(useItem->m_objAlert->ActiveSelf());

    UIPlayTimeReward* fiveMinutes = popup->m_arrayPlaytimeRewards[0];
    fiveMinutes->m_btnPlayTime->Click();
    fiveMinutes->m_btnPlayTime->Click();
    popup->m_arrayPlaytimeRewards[1]->m_btnPlayTime->Click();
    Frames(200);
    EXPECT_EQ(User().gem, itemReward + ProfileInPlay().data.playTime.playTimeDatas[0].reward);
    EXPECT_TRUE(fiveMinutes->m_objCheck->ActiveSelf());
    ASSERT_NE(TakeReward(), nullptr);
    EXPECT_EQ(UIManager::Instance().GetCurrentOpenPopup(), popup) << "the screen stays for the next claim";
}

TEST_F(UIPopupAchievementTest, TheMissionPanelFitsItsCards) {
    UIPopupAchievement* popup = Open();
    ASSERT_NE(popup, nullptr);
    const float n = static_cast<float>(popup->m_arrayAchievements.size());
    const float heading = popup->m_textMission->GetNode()->GetBehaviour<engine::UiRect>()->sizeDelta.y;
    EXPECT_FLOAT_EQ(popup->m_rectAchievement->sizeDelta.y, heading + 100 * n + 15 * (n - 1) + 30);
}

TEST_F(UIPopupAchievementTest, WithTodaysDailyFreeUsedTheEntryCountsDownToMidnight) {
    UIPopupAchievement* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_textDailyFreeGet->text, "Get Now");
    UIManager::Instance().ClosePopup(popup);

    ProfileInPlay().data.dailyFree.dailyFreeData.saveData->rewardCount = 3;
    SetNow(2026, 3, 10, 21, 29, 58);
    popup = Open();
    EXPECT_EQ(popup->m_textDailyFreeGet->text, "02:30:02");
    AdvanceSeconds(1);
    Frames(20);
    EXPECT_EQ(popup->m_textDailyFreeGet->text, "02:30:01") << "refreshed while open";
}

TEST_F(UIPopupAchievementTest, PlayTimeCardsLightUpWhileTheGameRunsAndNotWhileItIsPaused) {
    ASSERT_TRUE(engine::SceneManager::Get().LoadSceneNow("SceneGame"));
    Frames(2);
    UIPopupAchievement* popup = Open();
    ASSERT_NE(popup, nullptr);
    UIPlayTimeReward* first = popup->m_arrayPlaytimeRewards[0];
    const float unlockSec = ProfileInPlay().data.playTime.playTimeDatas[0].completeTime * 60.0f;
    ProfileInPlay().data.user.playTime = unlockSec - 1.0f;
    EXPECT_FALSE(first->m_objAlert->ActiveSelf());
    engine::Time::Get().timeScale = 0.0f;  // a paused game
    Frames(120);
    EXPECT_FALSE(first->m_objAlert->ActiveSelf()) << "paused time does not count";
    engine::Time::Get().timeScale = 1.0f;
    Frames(90);
    EXPECT_TRUE(first->m_objAlert->ActiveSelf()) << "the open card lights up as the minute passes";
    EXPECT_EQ(first->m_imgPad->sprite, first->m_spriteEnablePad->sprite);
    EXPECT_FALSE(popup->m_arrayPlaytimeRewards[1]->m_objAlert->ActiveSelf());
    first->m_btnPlayTime->Click();
    Frames(200);
    EXPECT_EQ(SavedGem(), ProfileInPlay().data.playTime.playTimeDatas[0].reward);
    EXPECT_TRUE(first->m_objCheck->ActiveSelf());
}

TEST_F(UIPopupAchievementTest, ADailyMissionClaimedTodayStaysDoneAndCountsAgainFromNoneTomorrow) {
    const int useItem = ToInt(ACHIEVEMENT_TYPE::USE_ITEM);
    const AchievementData* data = ProfileInPlay().data.achievement.GetAchievementData(useItem);
    ASSERT_EQ(data->repeat, ToInt(ACHIEVEMENT_REPREAT_TYPE::DAILY));
    const int goal = data->complete;
    for (int i = 0; i < goal; ++i) Controller::Achievement::AddAchievement(ProfileInPlay(), useItem);
    UIPopupAchievement* popup = Open();
    UIAchievement* card = popup->m_arrayAchievements[1];
    card->m_btnReceive->Click();
    Frames(200);
    TakeReward();
    Controller::Achievement::AddAchievement(ProfileInPlay(), useItem);  // more items used the same day
    EXPECT_EQ(card->m_textAchievementCount->text, std::to_string(goal) + "/" + std::to_string(goal));
    EXPECT_FALSE(card->m_objAlert->ActiveSelf());
    card->m_btnReceive->Click();
    Frames(60);
    EXPECT_EQ(User().gem, data->reward) << "one reward a day";
    UIManager::Instance().ClosePopup(popup);

    SetNow(2026, 3, 11, 0, 0, 5);
    popup = Open();  // opening settles the new day
    EXPECT_EQ(card->m_textAchievementCount->text, "0/" + std::to_string(goal));
    EXPECT_FLOAT_EQ(card->m_rectGaugeValue->sizeDelta.x, 0.0f);
    for (int i = 0; i < goal; ++i) Controller::Achievement::AddAchievement(ProfileInPlay(), useItem);
    EXPECT_TRUE(card->m_objAlert->ActiveSelf()) << "counted again from none";
    card->m_btnReceive->Click();
    Frames(200);
    EXPECT_EQ(User().gem, 2 * data->reward);
    EXPECT_EQ(SavedGem(), 2 * data->reward);
}

// The daily gems card reads from the right in Arabic: its title and text there, its button's word
// at the left; back again in English.
TEST_F(UIPopupAchievementTest, TheDailyGemsCardMirrorsInArabic) {
    UIPopupAchievement* popup = Open();
    ASSERT_NE(popup, nullptr);
    const auto x = [popup](engine::UiText* text) {
        for (engine::Node* n = popup->GetNode(); n != nullptr; n = n->Parent()) {
            if (auto* canvas = n->GetBehaviour<engine::Canvas>()) canvas->Layout();
        }
        return text->GetNode()->GetBehaviour<engine::UiRect>()->Computed().Center().x;
    };
    for (const LANGUAGE_TYPE language : {LANGUAGE_TYPE::AR, LANGUAGE_TYPE::EN}) {
        TranslateManager::Instance().SetLanguageData(language);
        Controller::Setting::m_eventChangeLanguage.Invoke();
        const bool rtl = language == LANGUAGE_TYPE::AR;
        EXPECT_EQ(x(popup->m_textDailyFree) > x(popup->m_textDailyFreeGet), rtl) << LanguageColumn(language);
        EXPECT_EQ(popup->m_textDailyFreeExplain->align, rtl ? engine::TextAlign::Right : engine::TextAlign::Left);
    }
}

}  // namespace
