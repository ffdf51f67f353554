// The daily bonus popup on the shipped templates and tables, with the local clock moved between
// claims: the cycle's end, a missed day, and the claim just before and just after midnight.

#include <nlohmann/json.hpp>

#include "data/Profile.h"
#include "text/TranslateManager.h"
#include "ui/rewards/UIDailyBonusReward.h"
#include "ui/rewards/UIPopupDailyBonus.h"
#include "ui/rewards/UIPopupGemEffect.h"
#include "ui/rewards/UIPopupRewardEffect.h"
#include "ui/shell/ShellFixture.h"
#include "ui/shell/UIManager.h"

namespace {

class UIPopupDailyBonusTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        StartUpAndLoad("SceneLobby");           // the first rollover of a fresh install: day 1 waits
        UIManager::Instance().CloseAllPopup();  // the lobby's own opening of today's bonus
        User().gem = 0;
    }
    static SaveDailyBonus& Bonus() { return *ProfileInPlay().data.dailyBonus.dailyBonusData.saveData; }
    // Opens it as the lobby does, and waits for the opening clip.
    static UIPopupDailyBonus* Open() {
        if (!UIPopupDailyBonus::OpenIfBonusWaiting()) return nullptr;
        Frames(24);
        return UIManager::Instance().GetOpenPopup<UIPopupDailyBonus>();
    }
    // Taps receive twice, lets the gem flight land, takes the reward popup without its video and
    // returns the gems it paid.
    static int ClaimWithDoubleTap(UIPopupDailyBonus* popup) {
        const int before = User().gem;
        popup->m_btnReceive->Click();
        popup->m_btnReceive->Click();
        Frames(200);
        if (auto* reward = UIManager::Instance().GetOpenPopup<UIPopupRewardEffect>()) {
            reward->m_btnReceive->Click();
            Frames(30);
        }
        return User().gem - before;
    }
    static int SavedGem() {
        const auto doc = nlohmann::json::parse(Prefs().GetString("userData", "{}"), nullptr, false);
        return doc.is_object() ? doc.value("gem", -1) : -1;
    }
    static int SlotGems(int slot) { return ProfileInPlay().data.dailyBonus.GetDailyBonusReward(slot)->count; }
    static int TodayCard(const UIPopupDailyBonus* popup) {
        int today = -1;
        for (int i = 0; i < static_cast<int>(popup->m_arrayDailyReward.size()); ++i) {
            const UIDailyBonusReward* card = popup->m_arrayDailyReward[i];
            EXPECT_NE(card->m_objToday->ActiveSelf(), card->m_objNotToday->ActiveSelf()) << "card " << i;
            if (card->m_objToday->ActiveSelf()) {
                EXPECT_EQ(today, -1) << "two cards lit";
                today = i;
            }
        }
        return today;
    }
    // A new local day: the lobby shows again and settles the rollover.
    void NextMorning(int y, int mo, int d, int h = 0, int mi = 0) {
        SetNow(y, mo, d, h, mi, 0);
        Controller::User::CheckNewDate(ProfileInPlay());
    }
};

TEST_F(UIPopupDailyBonusTest, ReceivePaysTodayOnceSavesItAndClosesBothPopups) {
    ASSERT_TRUE(Bonus().enableReward);
    UIPopupDailyBonus* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->m_arrayDailyReward.size(), 7u);
    EXPECT_EQ(TodayCard(popup), 0);
    EXPECT_EQ(popup->m_arrayDailyReward[0]->m_textDay->text, "Day 1");
    EXPECT_EQ(ClaimWithDoubleTap(popup), SlotGems(0)) << "a double tap never pays twice";
    EXPECT_EQ(User().prevGem, 0);
    EXPECT_EQ(SavedGem(), SlotGems(0));
    EXPECT_FALSE(Bonus().enableReward);
    EXPECT_EQ(Bonus().nextReward, 1);
    EXPECT_EQ(UIManager::Instance().GetCurrentOpenPopup(), nullptr)
        << "the reward, the flight and the bonus all closed";
    EXPECT_FALSE(UIPopupDailyBonus::OpenIfBonusWaiting()) << "nothing opens by itself once paid";
}

TEST_F(UIPopupDailyBonusTest, TheSeventhDayIsTheWideLastCardAndTheDayAfterStartsAgain) {
    Bonus().nextReward = 6;
    UIPopupDailyBonus* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(TodayCard(popup), 6);
    const UIDailyBonusReward* last = popup->m_arrayDailyReward[6];
    EXPECT_FLOAT_EQ(last->m_rectTodayPad->sizeDelta.x, last->m_todayLargeWidth);
    EXPECT_TRUE(last->m_objStars->ActiveInHierarchy());
    EXPECT_FLOAT_EQ(last->m_textRewardCount->fontSize, 36.0f);
    EXPECT_FLOAT_EQ(popup->m_arrayDailyReward[5]->m_textRewardCount->fontSize, 32.0f);
    EXPECT_TRUE(last->m_arrayGems[2]->ActiveSelf());
    EXPECT_FALSE(last->m_arrayGems[0]->ActiveSelf());
    EXPECT_FLOAT_EQ(popup->m_arrayDailyReward[0]->m_rectNotTodayPad->sizeDelta.x,
                    popup->m_arrayDailyReward[0]->m_notTodayWidth);
    EXPECT_EQ(ClaimWithDoubleTap(popup), SlotGems(6));
    EXPECT_EQ(Bonus().nextReward, 0);

    NextMorning(2026, 3, 11, 8);
    popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TodayCard(popup), 0) << "the cycle starts again at day 1";
    EXPECT_EQ(ClaimWithDoubleTap(popup), SlotGems(0));
}

TEST_F(UIPopupDailyBonusTest, MissedDaysLeaveOneBonusAndTheNextSlot) {
    UIPopupDailyBonus* popup = Open();
    ASSERT_NE(popup, nullptr);
    ClaimWithDoubleTap(popup);
    NextMorning(2026, 3, 12, 9);  // the 11th was missed
    NextMorning(2026, 3, 14, 9);  // and so were the 13th
    popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TodayCard(popup), 1) << "the walk goes on from the next slot, not the calendar's";
    EXPECT_EQ(ClaimWithDoubleTap(popup), SlotGems(1)) << "one bonus, however many days were missed";
    EXPECT_EQ(ClaimWithDoubleTap(popup), 0);
}

TEST_F(UIPopupDailyBonusTest, AClaimAt2359AndTheNextAtMidnight) {
    SetNow(2026, 3, 10, 23, 59, 0);
    UIPopupDailyBonus* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(ClaimWithDoubleTap(popup), SlotGems(0));

    SetNow(2026, 3, 10, 23, 59, 50);
    Controller::User::CheckNewDate(ProfileInPlay());
    EXPECT_EQ(Open(), nullptr) << "still the same day";
    UIManager::Instance().OpenPopup<UIPopupDailyBonus>();
    Frames(24);
    EXPECT_EQ(ClaimWithDoubleTap(popup), 0) << "opened by hand, it has nothing to pay";
    EXPECT_FALSE(popup->m_btnReceive->Enabled());
    popup->m_btnClose->Click();
    Frames(20);

    NextMorning(2026, 3, 11, 0, 0);
    popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->m_btnReceive->Enabled());
    EXPECT_EQ(TodayCard(popup), 1);
    EXPECT_EQ(ClaimWithDoubleTap(popup), SlotGems(1));
    EXPECT_EQ(SavedGem(), SlotGems(0) + SlotGems(1));
}

TEST_F(UIPopupDailyBonusTest, AnOpenPopupFollowsALanguageChange) {
    UIPopupDailyBonus* popup = Open();
    ASSERT_NE(popup, nullptr);
    TranslateManager::Instance().SetLanguageData(LANGUAGE_TYPE::KO);
    Controller::Setting::m_eventChangeLanguage.Invoke();
    EXPECT_EQ(popup->m_arrayDailyReward[2]->m_textDay->text, "3일차");
    EXPECT_EQ(popup->m_arrayDailyReward[0]->m_textToday->text, "오늘");
    EXPECT_EQ(popup->m_textTitle->text, TranslateManager::Instance().GetTranslateText("Normal83"));
    TranslateManager::Instance().SetLanguageData(LANGUAGE_TYPE::EN);
}

// The days run in reading order: day 1 at the left of its row, or at the right in Arabic (and back
// when the language changes while the popup is open); the wide last day stays in the middle.
TEST_F(UIPopupDailyBonusTest, TheDaysRunFromTheRightInArabic) {
    UIPopupDailyBonus* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->m_arrayDailyReward.size(), 7u);
    const auto x = [popup](int day) { return popup->m_arrayDailyReward[day]->GetNode()->LocalPosition().x; };
    for (const LANGUAGE_TYPE language : {LANGUAGE_TYPE::EN, LANGUAGE_TYPE::AR, LANGUAGE_TYPE::EN}) {
        TranslateManager::Instance().SetLanguageData(language);
        Controller::Setting::m_eventChangeLanguage.Invoke();
        const bool rtl = language == LANGUAGE_TYPE::AR;
        SCOPED_TRACE(rtl ? "AR" : "EN");
        EXPECT_EQ(x(0) > x(2), rtl) << "the first day on the reading side";
        EXPECT_EQ(x(3) > x(5), rtl);
        EXPECT_FLOAT_EQ(x(0), -x(2));
        EXPECT_FLOAT_EQ(x(6), 0.0f);
    }
}

}  // namespace
