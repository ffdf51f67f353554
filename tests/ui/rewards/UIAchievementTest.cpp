// Achievement cards in the lobby: a repeating one run past its goal, a daily one claimed and
// counted again the next day.

#include "data/GameTypes.h"
#include "data/Profile.h"
#include "ui/rewards/UIAchievement.h"
#include "ui/shell/ShellFixture.h"

namespace {

class UIAchievementTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        StartUpAndLoad("SceneLobby");
    }
    UIAchievement* CardOf(ACHIEVEMENT_TYPE type) {
        const AchievementData* record = ProfileInPlay().data.achievement.GetAchievementData(ToInt(type));
        EXPECT_NE(record, nullptr);
        UIAchievement* card = UIAchievement::Create(*engine::SceneManager::Get().Current()->Roots().front());
        EXPECT_NE(card, nullptr);
        if (card == nullptr || record == nullptr) return nullptr;
        card->SetData(*record, [this](const AchievementData& a) { m_pressed.push_back(a.type); });
        return card;
    }
    static void Count(ACHIEVEMENT_TYPE type, int times) {
        for (int i = 0; i < times; ++i) Controller::Achievement::AddAchievement(ProfileInPlay(), ToInt(type));
    }
    static void ExpectShows(const UIAchievement* card, const std::string& count, float gaugeShare, bool claimable) {
        EXPECT_EQ(card->m_textAchievementCount->text, count);
        EXPECT_FLOAT_EQ(card->m_rectGaugeValue->sizeDelta.x, card->m_maxGaugeValue * gaugeShare) << count;
        EXPECT_EQ(card->m_objAlert->ActiveSelf(), claimable) << count;
        const engine::UiImage* look = claimable ? card->m_spriteBtnEnable : card->m_spriteBtnDisable;
        EXPECT_EQ(card->m_imgPad->sprite, look->sprite) << count;
        EXPECT_EQ(card->m_imgPad->color, look->color) << count;
    }
    std::vector<int> m_pressed;
};

TEST_F(UIAchievementTest, ARepeatingOnePastItsGoalShowsFullAndClaimable) {
    UIAchievement* card = CardOf(ACHIEVEMENT_TYPE::USE_SPLASH);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->m_textName->text, "Use Splash 5 times");
    ExpectShows(card, "0/5", 0.0f, false);
    Count(ACHIEVEMENT_TYPE::USE_SPLASH, 2);
    ExpectShows(card, "2/5", 0.4f, false);
    Count(ACHIEVEMENT_TYPE::USE_SPLASH, 10);
    ExpectShows(card, "12/5", 1.0f, true);
    card->m_btnReceive->Click();
    EXPECT_EQ(m_pressed, std::vector<int>{ToInt(ACHIEVEMENT_TYPE::USE_SPLASH)}) << "the card only reports the press";
    Controller::Achievement::GetAchievementReward(ProfileInPlay(), ToInt(ACHIEVEMENT_TYPE::USE_SPLASH));
    ExpectShows(card, "7/5", 1.0f, true);
}

TEST_F(UIAchievementTest, ADailyOneClaimedIsDoneTodayAndCountsAgainTomorrow) {
    UIAchievement* card = CardOf(ACHIEVEMENT_TYPE::USE_ITEM);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(CardOf(ACHIEVEMENT_TYPE::VISIT_SHOP)->m_textName->text, "Visit the shop") << "a name without a count";
    Count(ACHIEVEMENT_TYPE::USE_ITEM, 3);
    ExpectShows(card, "3/3", 1.0f, true);
    Controller::Achievement::GetAchievementReward(ProfileInPlay(), ToInt(ACHIEVEMENT_TYPE::USE_ITEM));
    ExpectShows(card, "3/3", 1.0f, false);
    Count(ACHIEVEMENT_TYPE::USE_ITEM, 2);
    ExpectShows(card, "3/3", 1.0f, false);

    SetNow(2026, 3, 11, 0, 0, 0);
    Controller::User::CheckNewDate(ProfileInPlay());
    ExpectShows(card, "0/3", 0.0f, false);
    Count(ACHIEVEMENT_TYPE::USE_ITEM, 1);
    ExpectShows(card, "1/3", 1.0f / 3.0f, false);
}

}  // namespace
