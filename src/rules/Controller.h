#pragma once
// Controller: every rule of the meta game, grouped by area. A rule acts on the profile it is handed
// (its records and, through them, its documents), marks it for the save point, returns a receipt
// of what it paid or spent, and raises change events that screens subscribe to.

#include <cstdint>
#include <string>
#include <vector>

#include "data/DataRecords.h"
#include "engine/core/Event.h"
#include "rules/CountChange.h"
#include "rules/Receipt.h"
#include "rules/RuleHooks.h"

class Profile;

namespace Controller {

// Settles the rules' state after the profile's records are built: start-up and after a cloud load.
void Init(Profile& profile);
// Clears every change event's subscribers and the hooks (tests).
void Reset();

namespace User {
inline engine::BasicEvent<CountChange> m_eventChangeGem;
inline engine::Event m_eventChangeLobbyAdsRewardCount;
// Lands the gems still waiting for their flight.
Receipt CheckPrevGem(Profile& profile);
Receipt AddPrevGem(Profile& profile, int gem);
Receipt AddGem(Profile& profile, int gem);
// Gems paid for something the game delivers a moment later (a continue): spent now and marked
// with a receipt for the same save point, and given back at the next start unless Delivered()
// came first, so a kill in between neither keeps the gems nor pays twice.
Receipt PayUndelivered(Profile& profile, int gem);
void Delivered(Profile& profile);
Receipt RefundUndelivered(Profile& profile);  // at start-up
Receipt AddBall(Profile& profile, int count);
void ClearLevel(Profile& profile);
void CheckNewDate(Profile& profile);
bool IsCheckEUTerm();
bool IsCheckKRTerm();
void CheckAdsRewardTime(Profile& profile);
void ShowAdsReward(Profile& profile);
void SystemPause(Profile& profile, bool isPause);
// The review question is asked once in a player's life.
void MarkReviewAsked(Profile& profile);
}  // namespace User

namespace Item {
inline engine::BasicEvent<Receipt> m_eventChangeItemCount;
void CheckPrevItem(Profile& profile);
Receipt AddPreItem(Profile& profile, int type, int count);
Receipt AddItem(Profile& profile, int type, int count);
Receipt BuyItem(Profile& profile, const ItemData& itemData);
Receipt UseItem(Profile& profile, int type, int count);
Receipt AddIngameAdsItem(Profile& profile, int type);
}  // namespace Item

namespace Level {
inline engine::Event m_eventChangeEnableSplashAds;
void ClearLevel(Profile& profile);  // reads the game in progress through Hooks().currentGame
void ClearLevel(Profile& profile, const LevelResult& game);
int StarCount(const LevelResult& game);
void SetEnableAdsSplash(Profile& profile, bool isEnable);  // the level of Hooks().currentGame
void SetEnableAdsSplash(Profile& profile, int level, bool isEnable);
}  // namespace Level

namespace Reward {
inline engine::Event m_eventChangeRewardClearCount;
int ClearRewardProgress(Profile& profile);  // clearLevel - 5 * rewardClearLevel
bool CanGetClearReward(Profile& profile);
// Pays the next clear bonus; an empty receipt (nothing paid) when none is due or the table has
// no row for it.
Receipt GetClearReward(Profile& profile);
}  // namespace Reward

namespace DailyBonus {
inline engine::Event m_eventChangeDailyBonus;
void SetNewDate(Profile& profile);
Receipt GetReward(Profile& profile);
}  // namespace DailyBonus

namespace DailyFree {
inline engine::Event m_eventChangeDailyFree;
void SetNewDate(Profile& profile);
Receipt GetReward(Profile& profile);
Receipt AddReward(Profile& profile, int count);
// What the day's claims pay together, from the table the claims pay from.
int MostGemsADay();
// Whether the free gems may open by themselves now (claims left today, and fewer offers today
// than `perDay`); a yes is counted as today's offer.
bool TakeOffer(Profile& profile, int perDay);
}  // namespace DailyFree

namespace PlayTime {
inline engine::Event m_eventChangePlayTime;
void AddPlayTime(Profile& profile, float seconds);
void CheckEnableReward(Profile& profile);
Receipt GetPlayTimeReward(Profile& profile, int index);
void SetNewDate(Profile& profile);
bool IsAnyEnableReward(Profile& profile);
}  // namespace PlayTime

namespace Achievement {
inline engine::Event m_eventChangeAchievement;
void Init(Profile& profile);
void AddAchievement(Profile& profile, int type, int count = 1);
void CheckAchievementRewardState(Profile& profile, AchievementData& achievementData);
Receipt GetAchievementReward(Profile& profile, int type);
bool IsAnyEnableReward(Profile& profile);
void SetNewDate(Profile& profile);
void AchieveGameservice(Profile& profile, int clearLevel);
void CheckAchievementGameService(Profile& profile);
}  // namespace Achievement

namespace Shop {
inline engine::Event m_eventChangeNewBallAlert;
inline engine::Event m_eventChangeBall;
inline engine::Event m_eventChangeShopAdsRewardCount;
void Init(Profile& profile);
void CheckOpenBall(Profile& profile);
void ShowNewOpenBall(Profile& profile);
void BuyBall(Profile& profile, int index);
void SelectBall(Profile& profile, int index);
void CheckGetAndSelect(Profile& profile);
void CheckAdsRewardTime(Profile& profile);
void ShowAdsReward(Profile& profile);
void CheckPopupAdsRewardTime(Profile& profile);
void ShowPopupAdsReward(Profile& profile);
}  // namespace Shop

namespace Setting {
inline engine::Event m_eventChangeLanguage;
inline engine::Event m_eventChangeBGM;
inline engine::Event m_eventChangeSFX;
inline engine::Event m_eventChangePush;
inline engine::Event m_eventChangeColorSafe;
inline engine::Event m_eventChangeLargeNumbers;
void ChangeLanguage(Profile& profile);
// The language chosen from the list (a LANGUAGE_TYPE value); one outside the list, or the one in
// use, changes nothing and raises no event.
void ChooseLanguage(Profile& profile, int language);
void ChangeBGM(Profile& profile);
void ChangeSFX(Profile& profile);
void ChangePush(Profile& profile);
// The colour-blind-safe look and the larger brick labels; false before the settings are loaded.
void ChangeColorSafe(Profile& profile);
void ChangeLargeNumbers(Profile& profile);
bool IsColorSafe(Profile& profile);
bool IsLargeNumbers(Profile& profile);
std::vector<std::uint8_t> SaveCloudData(Profile& profile);
// False (and nothing changed) when the snapshot is refused.
bool LoadCloudData(Profile& profile, const std::vector<std::uint8_t>& bytes, std::string* error = nullptr);
}  // namespace Setting

}  // namespace Controller
