#include "data/MetaFixture.h"
#include "data/Profile.h"

class UserRules : public MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        StartUp();
    }
};

TEST_F(UserRules, PendingGemsNeverShownArriveAtTheNextStart) {
    EventCounter gem(Controller::User::m_eventChangeGem);
    Controller::User::AddPrevGem(ProfileInPlay(), 50);
    Controller::User::AddPrevGem(ProfileInPlay(), 30);
    EXPECT_EQ(gem.count, 0);
    EXPECT_EQ(User().gem, 0);
    Restart();
    EXPECT_EQ(User().gem, 80);
    EXPECT_EQ(User().prevGem, 0);
}

TEST_F(UserRules, AddGemSpendsWithoutTestingTheBalance) {
    EventCounter gem(Controller::User::m_eventChangeGem);
    Controller::User::AddGem(ProfileInPlay(), 100);
    Controller::User::AddGem(ProfileInPlay(), -130);
    EXPECT_EQ(User().gem, -30);
    EXPECT_EQ(gem.count, 2);
}

// ---- Day rollover on the local clock ----

class DayRollover : public UserRules {
protected:
    void SetUp() override {
        UserRules::SetUp();
        SetNow(2026, 3, 10, 9, 0, 0);
        Controller::User::CheckNewDate(ProfileInPlay());  // today's rollover done
        ClaimToday();
    }
    // Uses up today's daily rewards, so a rollover is visible.
    void ClaimToday() {
        Controller::DailyBonus::GetReward(ProfileInPlay());
        ProfileInPlay().save.dailyFree.saveDailyFree.rewardCount = 3;
        ProfileInPlay().data.user.playTime = 100;
    }
    bool RolledOver() const {
        return ProfileInPlay().save.dailyBonus.saveDailyBonus.enableReward &&
               ProfileInPlay().save.dailyFree.saveDailyFree.rewardCount == 0;
    }
};

TEST_F(UserRules, FirstCallOnAFreshInstallRollsOver) {
    EventCounter bonus(Controller::DailyBonus::m_eventChangeDailyBonus);
    EXPECT_TRUE(Local().lastLoginDate.IsNeverSet());
    Controller::User::CheckNewDate(ProfileInPlay());
    EXPECT_TRUE(ProfileInPlay().save.dailyBonus.saveDailyBonus.enableReward);
    EXPECT_EQ(bonus.count, 1);
    EXPECT_EQ(Local().lastLoginDate.ToText(), "2026-03-10T00:00:00+01:00");
}

TEST_F(DayRollover, MidnightRollsOnceAndOnlyOnce) {
    SetNow(2026, 3, 10, 23, 59, 59);
    Controller::User::CheckNewDate(ProfileInPlay());
    EXPECT_FALSE(RolledOver());
    EXPECT_EQ(ProfileInPlay().data.user.playTime, 100);
    SetNow(2026, 3, 11, 0, 0, 0);
    Controller::User::CheckNewDate(ProfileInPlay());
    EXPECT_TRUE(RolledOver());
    EXPECT_EQ(ProfileInPlay().data.user.playTime, 0);
    EXPECT_EQ(Local().lastLoginDate.ToText(), "2026-03-11T00:00:00+01:00");
    ClaimToday();
    SetNow(2026, 3, 11, 0, 1, 0);
    Controller::User::CheckNewDate(ProfileInPlay());
    EXPECT_FALSE(RolledOver());
}

TEST_F(DayRollover, SeveralDaysAwayGiveOneRollover) {
    const int slot = ProfileInPlay().save.dailyBonus.saveDailyBonus.nextReward;
    EventCounter bonus(Controller::DailyBonus::m_eventChangeDailyBonus);
    SetNow(2026, 3, 14, 18, 0, 0);
    Controller::User::CheckNewDate(ProfileInPlay());
    Controller::User::CheckNewDate(ProfileInPlay());
    EXPECT_TRUE(RolledOver());
    EXPECT_EQ(bonus.count, 1);
    EXPECT_EQ(ProfileInPlay().save.dailyBonus.saveDailyBonus.nextReward, slot) << "skipped days do not move the slot";
    EXPECT_EQ(Local().lastLoginDate.ToText(), "2026-03-14T00:00:00+01:00");
}

TEST_F(DayRollover, ClockSetBackwardsWaitsUntilTheDayAfterTheLastRollover) {
    SetNow(2026, 3, 7, 12, 0, 0);  // three days back
    Controller::User::CheckNewDate(ProfileInPlay());
    EXPECT_FALSE(RolledOver());
    SetNow(2026, 3, 10, 23, 0, 0);
    Controller::User::CheckNewDate(ProfileInPlay());
    EXPECT_FALSE(RolledOver());
    SetNow(2026, 3, 11, 0, 0, 0);
    Controller::User::CheckNewDate(ProfileInPlay());
    EXPECT_TRUE(RolledOver());
}

TEST_F(DayRollover, ClockSetForwardsRollsAtOnce) {
    SetNow(2027, 1, 1, 8, 0, 0);
    Controller::User::CheckNewDate(ProfileInPlay());
    EXPECT_TRUE(RolledOver());
}

// Launches with the clock moved and put right again. Each step is a launch on a day counted from
// the last rollover (10 March); a clock 30 days ahead for one launch used to hold the bonus back for
// 29 days once put right, and 100000 days ahead for good.
TEST_F(DayRollover, AClockMovedAndPutRightNeitherLocksOutNorPaysTwice) {
    struct Launch {
        long long day;
        int hour;
        bool rolls;
    };
    struct Case {
        const char* name;
        std::vector<Launch> launches;
    };
    const std::vector<Case> cases = {
        {"forward 30 days, then right", {{30, 10, true}, {0, 11, false}, {0, 23, false}, {1, 0, true}, {1, 8, false}}},
        {"forward 100000 days, then right", {{100000, 10, true}, {0, 12, false}, {1, 9, true}, {2, 9, true}}},
        {"back 3 days, then right", {{-3, 10, false}, {-2, 10, true}, {0, 12, false}, {1, 0, true}}},
        {"forward, right, back again, right",
         {{30, 10, true}, {0, 11, false}, {-2, 11, false}, {0, 12, false}, {1, 7, true}, {30, 12, false}}},
    };
    const DateTime start = DateTime::FromCivil(2026, 3, 10, 0, 0, 0, 0, 3600);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Prefs::Reset();
        ResetHolders();
        StartUp();
        SetNow(2026, 3, 10, 9, 0, 0);
        Controller::User::CheckNewDate(ProfileInPlay());
        ASSERT_EQ(Local().lastLoginDate, start);
        ClaimToday();
        for (std::size_t i = 0; i < c.launches.size(); ++i) {
            const Launch& launch = c.launches[i];
            SCOPED_TRACE("launch " + std::to_string(i) + " on day " + std::to_string(launch.day));
            SetNow(2026, 3, 10, launch.hour, 0, 0);
            AdvanceSeconds(launch.day * 86400);
            Restart();
            Controller::User::CheckNewDate(ProfileInPlay());
            Controller::User::CheckNewDate(ProfileInPlay());
            EXPECT_EQ(RolledOver(), launch.rolls);
            const std::int64_t wait = DateTime::Today().AddSeconds(86400).DaysSince(Local().lastLoginDate);
            EXPECT_GE(wait, 1) << "the next rollover is at most a day away";
            ClaimToday();
        }
    }
}

TEST_F(DayRollover, ADaylightSavingShortDayStillRollsAtMidnight) {
    // The night of 28 to 29 March loses an hour: midnight to midnight is 23 hours of real time.
    SetNow(2026, 3, 28, 10, 0, 0, 3600);
    Controller::User::CheckNewDate(ProfileInPlay());
    ClaimToday();
    SetNow(2026, 3, 29, 0, 0, 0, 7200);
    Controller::User::CheckNewDate(ProfileInPlay());
    EXPECT_TRUE(RolledOver());
}

TEST_F(DayRollover, ResetsEveryDailyReward) {
    Controller::Achievement::AddAchievement(ProfileInPlay(), 2);  // the daily shop visit
    Controller::Achievement::GetAchievementReward(ProfileInPlay(), 2);
    ASSERT_EQ(ProfileInPlay().data.achievement.GetAchievementData(2)->rewardState, 2);
    ProfileInPlay().data.user.playTime = 600;
    Controller::PlayTime::CheckEnableReward(ProfileInPlay());
    ASSERT_TRUE(Controller::PlayTime::IsAnyEnableReward(ProfileInPlay()));
    SetNow(2026, 3, 11, 7, 0, 0);
    Controller::User::CheckNewDate(ProfileInPlay());
    EXPECT_EQ(ProfileInPlay().data.achievement.GetAchievementData(2)->rewardState, 0);
    EXPECT_EQ(ProfileInPlay().data.achievement.GetAchievementData(2)->saveData->rewardCount, 0);
    EXPECT_FALSE(Controller::PlayTime::IsAnyEnableReward(ProfileInPlay()));
    EXPECT_TRUE(RolledOver());
}

// ---- Lobby gem-for-video counter ----

TEST_F(UserRules, ThreeLobbyVideosThenAnHourOfCoolDown) {
    EXPECT_EQ(ProfileInPlay().data.user.lobbyAdsRewardCount, 3) << "a start outside a cool-down refills";
    EventCounter changed(Controller::User::m_eventChangeLobbyAdsRewardCount);
    Controller::User::ShowAdsReward(ProfileInPlay());
    AdvanceSeconds(60);
    Controller::User::ShowAdsReward(ProfileInPlay());
    AdvanceSeconds(60);
    Controller::User::ShowAdsReward(ProfileInPlay());
    EXPECT_EQ(ProfileInPlay().data.user.lobbyAdsRewardCount, 0);
    EXPECT_EQ(changed.count, 1);
    EXPECT_EQ(Local().lobbyAdsRewardTime.ToText(), "2026-03-10T13:02:00+01:00");
    Controller::User::ShowAdsReward(ProfileInPlay());  // no video is left to spend
    EXPECT_EQ(ProfileInPlay().data.user.lobbyAdsRewardCount, 0);

    AdvanceSeconds(1800);
    Restart();
    EXPECT_EQ(ProfileInPlay().data.user.lobbyAdsRewardCount, 0) << "a start inside the cool-down keeps it empty";
    AdvanceSeconds(1800);  // exactly the end: not yet
    Controller::User::CheckAdsRewardTime(ProfileInPlay());
    EXPECT_EQ(ProfileInPlay().data.user.lobbyAdsRewardCount, 0);
    AdvanceSeconds(1);
    Controller::User::CheckAdsRewardTime(ProfileInPlay());
    EXPECT_EQ(ProfileInPlay().data.user.lobbyAdsRewardCount, 3);
}

TEST_F(UserRules, CoolDownIsAnAbsoluteTimeAcrossAnOffsetChange) {
    for (int i = 0; i < 3; ++i) Controller::User::ShowAdsReward(ProfileInPlay());
    // The player flies two time zones west: the wall clock reads earlier, the hour still runs.
    AdvanceSeconds(3601);
    m_now.utcOffsetSeconds = -3600;
    Controller::User::CheckAdsRewardTime(ProfileInPlay());
    EXPECT_EQ(ProfileInPlay().data.user.lobbyAdsRewardCount, 3);
}

// ---- Terms and muting ----

TEST_F(UserRules, TermsChecksFollowCountryAndConsent) {
    struct Case {
        const char* country;
        bool eu, kr;
    } cases[] = {{"GB", true, false},  {"DE", true, false}, {"HU", true, false}, {"KR", false, true},
                 {"US", false, false}, {"", false, false},  {"CH", false, false}};
    for (const auto& c : cases) {
        DeviceLocale::SetOverride("EN", c.country);
        EXPECT_EQ(Controller::User::IsCheckEUTerm(), c.eu) << c.country;
        EXPECT_EQ(Controller::User::IsCheckKRTerm(), c.kr) << c.country;
    }
    Prefs().SetInt("TermEU", 1);
    Prefs().SetInt("TermKR", 1);
    Controller::Hooks().isEditor = true;
    for (const auto& c : cases) {
        DeviceLocale::SetOverride("EN", c.country);
        EXPECT_FALSE(Controller::User::IsCheckEUTerm()) << c.country;
        EXPECT_FALSE(Controller::User::IsCheckKRTerm()) << c.country;
    }
    Prefs().DeleteKey("TermKR");
    EXPECT_TRUE(Controller::User::IsCheckKRTerm()) << "the editor always asks until accepted";
}

TEST_F(UserRules, VideosMuteAndRestoreFromTheSettings) {
    bool sfxMuted = false, bgmMuted = false;
    Controller::Hooks().muteSfx = [&](bool m) { sfxMuted = m; };
    Controller::Hooks().muteBgm = [&](bool m) { bgmMuted = m; };
    Controller::User::SystemPause(ProfileInPlay(), true);
    EXPECT_TRUE(sfxMuted);
    EXPECT_TRUE(bgmMuted);
    Controller::User::SystemPause(ProfileInPlay(), false);  // settings: music off, effects on
    EXPECT_FALSE(sfxMuted);
    EXPECT_TRUE(bgmMuted);
    Controller::Setting::ChangeBGM(ProfileInPlay());
    Controller::User::SystemPause(ProfileInPlay(), true);
    Controller::User::SystemPause(ProfileInPlay(), false);
    EXPECT_FALSE(bgmMuted);
}

// Sums of two counts used to overflow: a gem of 2147483647 plus a pending 1 was written back as
// -2147483648. Every grant now stops at the documented cap and the result reloads.
TEST_F(UserRules, GrantsStopAtTheCapsWithoutOverflow) {
    struct Case {
        const char* what;
        int start;
        std::int64_t add;
        int expected;
    } cases[] = {
        {"pending gems meet a full balance", Caps::kMaxGem - 1, Caps::kMaxGem, Caps::kMaxGem},
        {"spending far below zero", -Caps::kMaxGem + 5, -Caps::kMaxGem, -Caps::kMaxGem},
        {"an ordinary grant is exact", 10, 25, 35},
    };
    for (const Case& c : cases) {
        User().gem = c.start;
        User().prevGem = 0;
        Controller::User::AddPrevGem(ProfileInPlay(), static_cast<int>(c.add > 0 ? c.add : 0));
        if (c.add > 0) {
            Controller::User::CheckPrevGem(ProfileInPlay());
        } else {
            Controller::User::AddGem(ProfileInPlay(), static_cast<int>(c.add));
        }
        EXPECT_EQ(User().gem, c.expected) << c.what;
        EXPECT_EQ(User().prevGem, 0) << c.what;
    }
    Controller::User::AddPrevGem(ProfileInPlay(), Caps::kMaxGem);
    Controller::User::AddPrevGem(ProfileInPlay(), Caps::kMaxGem);
    EXPECT_EQ(User().prevGem, Caps::kMaxGem);
    User().additiveBall = Caps::kMaxExtraBalls - 1;
    Controller::User::AddBall(ProfileInPlay(), 1'000'000);
    EXPECT_EQ(User().additiveBall, Caps::kMaxExtraBalls);

    // What the rules leave behind is a document the loader accepts again.
    SaveUserData back;
    std::string error;
    EXPECT_TRUE(Util::JsonText::FromText(Util::JsonText::ToText(User()), back, &error)) << error;
    EXPECT_EQ(back, User());
}

// A clock put back a day after the cool-down started read "1498:27" and refilled after about
// 25 hours; the end is held to one cool-down from now.
TEST_F(UserRules, ACoolDownNeverRunsLongerThanItselfAfterTheClockGoesBack) {
    for (int i = 0; i < 3; ++i) Controller::User::ShowAdsReward(ProfileInPlay());
    ASSERT_EQ(ProfileInPlay().data.user.lobbyAdsRewardCount, 0);
    AdvanceSeconds(-86400);
    Controller::User::CheckAdsRewardTime(ProfileInPlay());
    EXPECT_EQ(ProfileInPlay().data.user.lobbyAdsRewardCount, 0) << "still cooling down";
    EXPECT_EQ(Local().lobbyAdsRewardTime.UtcTicks() - DateTime::Now().UtcTicks(), 3600 * DateTime::kTicksPerSecond);
    AdvanceSeconds(3601);
    Controller::User::CheckAdsRewardTime(ProfileInPlay());
    EXPECT_EQ(ProfileInPlay().data.user.lobbyAdsRewardCount, 3) << "refilled an hour later, not a day and an hour";
}
