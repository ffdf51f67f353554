#include <algorithm>
#include <array>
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

void Init() {
    User::RefundUndelivered();
    Item::CheckPrevItem();
    User::CheckAdsRewardTime();
    User::CheckPrevGem();
    Shop::Init();
    Achievement::CheckAchievementGameService();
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

SaveUserData* Save() { return ProfileInPlay().data.user.userData.saveData; }
SaveLocalUserData* Local() { return ProfileInPlay().data.user.userData.saveLocalData; }

constexpr std::array<std::string_view, 28> kEuCountries = {"GR", "NL", "DK", "DE", "LV", "RO", "LU", "LT", "MT", "BE",
                                                           "BG", "SE", "ES", "SK", "SI", "IE", "EE", "GB", "AT", "IT",
                                                           "CZ", "HR", "CY", "PT", "PL", "FR", "FI", "HU"};

}  // namespace

Receipt CheckPrevGem() {
    Receipt receipt;
    if (!Save()) return receipt;
    const CountChange change{Save()->gem, Caps::AddCapped(Save()->gem, Save()->prevGem, -Caps::kMaxGem, Caps::kMaxGem)};
    receipt.gems = change.to - change.from;
    receipt.pendingGems = -Save()->prevGem;
    if (!receipt.IsEmpty()) ProfileInPlay().MarkChanged();
    Save()->gem = change.to;
    Save()->prevGem = 0;
    m_eventChangeGem.Invoke(change);
    return receipt;
}

Receipt AddPrevGem(int gem) {
    Receipt receipt;
    if (Save()) receipt.pendingGems = SavedCount::Add(Save()->prevGem, gem, 0, Caps::kMaxGem);
    return receipt;
}

Receipt AddGem(int gem) {
    Receipt receipt;
    if (!Save()) return receipt;
    const int from = Save()->gem;
    receipt.gems = SavedCount::Add(Save()->gem, gem, -Caps::kMaxGem, Caps::kMaxGem);
    m_eventChangeGem.Invoke({from, Save()->gem});
    return receipt;
}

namespace {
constexpr const char* kReceiptKey = "undeliveredGems";
}

// The receipt goes into the store with the gems it paid: both are written at the same save point.
Receipt PayUndelivered(int gem) {
    Receipt receipt = AddGem(-gem);
    engine::Prefs::Get().SetInt(kReceiptKey, engine::Prefs::Get().GetInt(kReceiptKey, 0) + gem);
    ProfileInPlay().MarkChanged();
    return receipt;
}

void Delivered() {
    if (!engine::Prefs::Get().HasKey(kReceiptKey)) return;
    engine::Prefs::Get().DeleteKey(kReceiptKey);
    ProfileInPlay().MarkChanged();
}

Receipt RefundUndelivered() {
    Receipt receipt;
    const int owed = engine::Prefs::Get().GetInt(kReceiptKey, 0);
    if (!engine::Prefs::Get().HasKey(kReceiptKey)) return receipt;
    engine::Prefs::Get().DeleteKey(kReceiptKey);
    if (owed > 0) receipt = AddGem(owed);
    ProfileInPlay().MarkChanged();
    return receipt;
}

Receipt AddBall(int count) {
    Receipt receipt;
    if (Save()) receipt.balls = SavedCount::Add(Save()->additiveBall, count, 0, Caps::kMaxExtraBalls);
    return receipt;
}

void ClearLevel() {
    if (!Save()) return;
    Save()->clearLevel = Caps::AddCapped(Save()->clearLevel, 1, 0, Caps::kMaxTally);
    ProfileInPlay().MarkChanged();
}

// Rolls over on the first call on or after the local midnight following the last rollover. Local
// calendar days are compared, so a day of 23 or 25 hours (daylight saving) still rolls at midnight.
void CheckNewDate() {
    if (!Local()) return;
    const DateTime today = DateTime::Today();
    DateTime& last = Local()->lastLoginDate;
    if (!last.IsNeverSet() && today.DaysSince(last) < 1) return;
    last = today;
    ProfileInPlay().MarkChanged();
    ProfileInPlay().data.user.playTime = 0;
    Achievement::SetNewDate();
    DailyFree::SetNewDate();
    PlayTime::SetNewDate();
    DailyBonus::SetNewDate();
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

void CheckAdsRewardTime() {
    if (Local() && AdsCounter::Refill(ProfileInPlay().data.user.lobbyAdsRewardCount, Local()->lobbyAdsRewardTime)) {
        m_eventChangeLobbyAdsRewardCount.Invoke();
    }
}

void ShowAdsReward() {
    if (Local() && AdsCounter::Spend(ProfileInPlay().data.user.lobbyAdsRewardCount, Local()->lobbyAdsRewardTime)) {
        ProfileInPlay().MarkChanged();
        m_eventChangeLobbyAdsRewardCount.Invoke();
    }
}

void MarkReviewAsked() {
    if (!Local() || Local()->isShowReviewPopup) return;
    Local()->isShowReviewPopup = true;
    ProfileInPlay().MarkChanged();
}

void SystemPause(bool isPause) {
    const SaveSetting* s = ProfileInPlay().data.setting.settingData.saveData;
    const bool muteSfx = isPause || (s && !s->EnableSFX);
    const bool muteBgm = isPause || (s && !s->EnableBGM);
    if (Hooks().muteSfx) Hooks().muteSfx(muteSfx);
    if (Hooks().muteBgm) Hooks().muteBgm(muteBgm);
}

}  // namespace User
}  // namespace Controller
