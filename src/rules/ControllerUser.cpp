#include <algorithm>
#include <array>
#include <deque>
#include <string_view>

#include "data/Caps.h"
#include "data/DeviceLocale.h"
#include "data/Profile.h"
#include "engine/prefs/Prefs.h"
#include "rules/AdsCounter.h"
#include "rules/Controller.h"
#include "rules/SavedCount.h"

namespace Controller {

RuleHooks& Hooks() {
    static RuleHooks hooks;
    return hooks;
}

void Init(Profile& profile) {
    User::RefundUndelivered(profile);
    Item::CheckPrevItem(profile);
    User::CheckAdsRewardTime(profile);
    User::CheckPrevGem(profile);
    Shop::Init(profile);
    Achievement::CheckAchievementGameService(profile);
}

void Reset() {
    User::m_eventChangeGem.Clear();
    Item::m_eventChangeItemCount.Clear();
    for (engine::Event* e :
         {&User::m_eventChangeLobbyAdsRewardCount, &Level::m_eventChangeEnableSplashAds,
          &Reward::m_eventChangeRewardClearCount, &DailyBonus::m_eventChangeDailyBonus,
          &DailyFree::m_eventChangeDailyFree, &PlayTime::m_eventChangePlayTime, &Achievement::m_eventChangeAchievement,
          &Shop::m_eventChangeNewBallAlert, &Shop::m_eventChangeBall, &Shop::m_eventChangeShopAdsRewardCount,
          &Setting::m_eventChangeLanguage, &Setting::m_eventChangeBGM, &Setting::m_eventChangeSFX,
          &Setting::m_eventChangePush}) {
        e->Clear();
    }
    Hooks() = RuleHooks{};
}

namespace User {
namespace {

SaveUserData* Save(Profile& profile) { return profile.data.user.userData.saveData; }
SaveLocalUserData* Local(Profile& profile) { return profile.data.user.userData.saveLocalData; }

constexpr std::array<std::string_view, 28> kEuCountries = {"GR", "NL", "DK", "DE", "LV", "RO", "LU", "LT", "MT", "BE",
                                                           "BG", "SE", "ES", "SK", "SI", "IE", "EE", "GB", "AT", "IT",
                                                           "CZ", "HR", "CY", "PT", "PL", "FR", "FI", "HU"};

}  // namespace

Receipt CheckPrevGem(Profile& profile) {
    Receipt receipt;
    if (!Save(profile)) return receipt;
    const CountChange change{
        Save(profile)->gem, Caps::AddCapped(Save(profile)->gem, Save(profile)->prevGem, -Caps::kMaxGem, Caps::kMaxGem)};
    receipt.gems = change.to - change.from;
    receipt.pendingGems = -Save(profile)->prevGem;
    if (!receipt.IsEmpty()) profile.MarkChanged();
    Save(profile)->gem = change.to;
    Save(profile)->prevGem = 0;
    m_eventChangeGem.Invoke(change);
    return receipt;
}

Receipt AddPrevGem(Profile& profile, int gem) {
    Receipt receipt;
    if (Save(profile)) receipt.pendingGems = SavedCount::Add(profile, Save(profile)->prevGem, gem, 0, Caps::kMaxGem);
    return receipt;
}

Receipt AddGem(Profile& profile, int gem) {
    Receipt receipt;
    if (!Save(profile)) return receipt;
    const int from = Save(profile)->gem;
    receipt.gems = SavedCount::Add(profile, Save(profile)->gem, gem, -Caps::kMaxGem, Caps::kMaxGem);
    m_eventChangeGem.Invoke({from, Save(profile)->gem});
    return receipt;
}

namespace {
constexpr const char* kReceiptKey = "undeliveredGems";
}

// The receipt goes into the store with the gems it paid: both are written at the same save point.
Receipt PayUndelivered(Profile& profile, int gem) {
    Receipt receipt = AddGem(profile, -gem);
    engine::Prefs::Get().SetInt(kReceiptKey, engine::Prefs::Get().GetInt(kReceiptKey, 0) + gem);
    profile.MarkChanged();
    return receipt;
}

void Delivered(Profile& profile) {
    if (!engine::Prefs::Get().HasKey(kReceiptKey)) return;
    engine::Prefs::Get().DeleteKey(kReceiptKey);
    profile.MarkChanged();
}

Receipt RefundUndelivered(Profile& profile) {
    Receipt receipt;
    const int owed = engine::Prefs::Get().GetInt(kReceiptKey, 0);
    if (!engine::Prefs::Get().HasKey(kReceiptKey)) return receipt;
    engine::Prefs::Get().DeleteKey(kReceiptKey);
    if (owed > 0) receipt = AddGem(profile, owed);
    profile.MarkChanged();
    return receipt;
}

Receipt AddBall(Profile& profile, int count) {
    Receipt receipt;
    if (Save(profile))
        receipt.balls = SavedCount::Add(profile, Save(profile)->additiveBall, count, 0, Caps::kMaxExtraBalls);
    return receipt;
}

void ClearLevel(Profile& profile) {
    if (!Save(profile)) return;
    Save(profile)->clearLevel = Caps::AddCapped(Save(profile)->clearLevel, 1, 0, Caps::kMaxTally);
    profile.MarkChanged();
}

// Rolls over on the first call on or after the local midnight following the last rollover. Local
// calendar days are compared, so a day of 23 or 25 hours (daylight saving) still rolls at midnight.
// A last rollover later than today was made by a clock that was ahead or is behind now: it moves
// back to today, so the next midnight rolls (a clock 30 days ahead for one launch locked the bonus
// out for 29 days once put right), and a day that rolled lately never rolls again.
void CheckNewDate(Profile& profile) {
    if (!Local(profile)) return;
    const DateTime today = DateTime::Today();
    DateTime& last = Local(profile)->lastLoginDate;
    std::deque<DateTime>& rolled = Local(profile)->rolledOverDates;
    if (!last.IsNeverSet() && rolled.empty()) rolled.push_back(last);
    if (!last.IsNeverSet() && today.DaysSince(last) < 0) {
        last = today;
        profile.MarkChanged();
    }
    if (!last.IsNeverSet() && today.DaysSince(last) < 1) return;
    if (std::any_of(rolled.begin(), rolled.end(), [&](const DateTime& d) { return today.DaysSince(d) == 0; })) return;
    last = today;
    rolled.push_back(today);
    while (rolled.size() > static_cast<std::size_t>(Caps::kRolledOverDaysKept)) rolled.pop_front();
    profile.MarkChanged();
    profile.data.user.playTime = 0;
    Achievement::SetNewDate(profile);
    DailyFree::SetNewDate(profile);
    PlayTime::SetNewDate(profile);
    DailyBonus::SetNewDate(profile);
}

bool IsCheckEUTerm() {
    if (engine::Prefs::Get().GetInt("TermEU", 0) != 0) return false;
    if (Hooks().isEditor) return true;
    const std::string country = DeviceLocale::CountryCode();
    return std::find(kEuCountries.begin(), kEuCountries.end(), country) != kEuCountries.end();
}

bool IsCheckKRTerm() {
    if (engine::Prefs::Get().GetInt("TermKR", 0) != 0) return false;
    if (Hooks().isEditor) return true;
    return DeviceLocale::CountryCode() == "KR";
}

void CheckAdsRewardTime(Profile& profile) {
    if (Local(profile) &&
        AdsCounter::Refill(profile.data.user.lobbyAdsRewardCount, Local(profile)->lobbyAdsRewardTime)) {
        m_eventChangeLobbyAdsRewardCount.Invoke();
    }
}

void ShowAdsReward(Profile& profile) {
    if (Local(profile) &&
        AdsCounter::Spend(profile.data.user.lobbyAdsRewardCount, Local(profile)->lobbyAdsRewardTime)) {
        profile.MarkChanged();
        m_eventChangeLobbyAdsRewardCount.Invoke();
    }
}

void MarkReviewAsked(Profile& profile) {
    if (!Local(profile) || Local(profile)->isShowReviewPopup) return;
    Local(profile)->isShowReviewPopup = true;
    profile.MarkChanged();
}

void SystemPause(Profile& profile, bool isPause) {
    const SaveSetting* s = profile.data.setting.settingData.saveData;
    const bool muteSfx = isPause || (s && !s->EnableSFX);
    const bool muteBgm = isPause || (s && !s->EnableBGM);
    if (Hooks().muteSfx) Hooks().muteSfx(muteSfx);
    if (Hooks().muteBgm) Hooks().muteBgm(muteBgm);
}

}  // namespace User
}  // namespace Controller
