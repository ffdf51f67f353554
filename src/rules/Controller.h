#pragma once
// Controller: every rule of the meta game, grouped by area. Rules change Data (and through it the
// saved documents), mark the documents for the save point, return a receipt of what they paid or
// spent, and raise change events that screens subscribe to.

#include <cstdint>
#include <string>
#include <vector>

#include "data/DataRecords.h"
#include "engine/core/Event.h"
#include "rules/CountChange.h"
#include "rules/Receipt.h"
#include "rules/RuleHooks.h"

namespace Controller {

// Settles the rules' state after Data is built: start-up and after a cloud load.
void Init();
// Clears every change event's subscribers and the hooks (tests).
void Reset();

namespace User {
inline engine::BasicEvent<CountChange> m_eventChangeGem;
inline engine::Event m_eventChangeLobbyAdsRewardCount;
// Lands the gems still waiting for their flight.
Receipt CheckPrevGem();
Receipt AddPrevGem(int gem);
Receipt AddGem(int gem);
// Gems paid for something the game delivers a moment later (a continue): spent now and marked
// with a receipt for the same save point, and given back at the next start unless Delivered()
// came first, so a kill in between neither keeps the gems nor pays twice.
Receipt PayUndelivered(int gem);
void Delivered();
Receipt RefundUndelivered();  // at start-up
Receipt AddBall(int count);
void ClearLevel();
void CheckNewDate();
bool IsCheckEUTerm();
bool IsCheckKRTerm();
void CheckAdsRewardTime();
void ShowAdsReward();
void SystemPause(bool isPause);
// The review question is asked once in a player's life.
void MarkReviewAsked();
}  // namespace User

namespace Item {
inline engine::BasicEvent<Receipt> m_eventChangeItemCount;
void CheckPrevItem();
Receipt AddPreItem(int type, int count);
Receipt AddItem(int type, int count);
Receipt BuyItem(const ItemData& itemData);
Receipt UseItem(int type, int count);
Receipt AddIngameAdsItem(int type);
}  // namespace Item

namespace Level {
inline engine::Event m_eventChangeEnableSplashAds;
void ClearLevel();  // reads the game in progress through Hooks().currentGame
void ClearLevel(const LevelResult& game);
int StarCount(const LevelResult& game);
void SetEnableAdsSplash(bool isEnable);  // the level of Hooks().currentGame
void SetEnableAdsSplash(int level, bool isEnable);
}  // namespace Level

namespace Reward {
inline engine::Event m_eventChangeRewardClearCount;
int ClearRewardProgress();  // clearLevel - 5 * rewardClearLevel
bool CanGetClearReward();
// Pays the next clear bonus; an empty receipt (nothing paid) when none is due or the table has
// no row for it.
Receipt GetClearReward();
}  // namespace Reward

namespace DailyBonus {
inline engine::Event m_eventChangeDailyBonus;
void SetNewDate();
Receipt GetReward();
}  // namespace DailyBonus

namespace DailyFree {
inline engine::Event m_eventChangeDailyFree;
void SetNewDate();
Receipt GetReward();
Receipt AddReward(int count);
// What the day's claims pay together, from the table the claims pay from.
int MostGemsADay();
// Whether the free gems may open by themselves now (claims left today, and fewer offers today
// than `perDay`); a yes is counted as today's offer.
bool TakeOffer(int perDay);
}  // namespace DailyFree

namespace PlayTime {
inline engine::Event m_eventChangePlayTime;
void AddPlayTime(float seconds);
void CheckEnableReward();
Receipt GetPlayTimeReward(int index);
void SetNewDate();
bool IsAnyEnableReward();
}  // namespace PlayTime

namespace Achievement {
inline engine::Event m_eventChangeAchievement;
void Init();
void AddAchievement(int type, int count = 1);
void CheckAchievementRewardState(AchievementData& achievementData);
Receipt GetAchievementReward(int type);
bool IsAnyEnableReward();
void SetNewDate();
void AchieveGameservice(int clearLevel);
void CheckAchievementGameService();
}  // namespace Achievement

namespace Shop {
inline engine::Event m_eventChangeNewBallAlert;
inline engine::Event m_eventChangeBall;
inline engine::Event m_eventChangeShopAdsRewardCount;
void Init();
void CheckOpenBall();
void ShowNewOpenBall();
void BuyBall(int index);
void SelectBall(int index);
void CheckGetAndSelect();
void CheckAdsRewardTime();
void ShowAdsReward();
void CheckPopupAdsRewardTime();
void ShowPopupAdsReward();
}  // namespace Shop

namespace Setting {
inline engine::Event m_eventChangeLanguage;
inline engine::Event m_eventChangeBGM;
inline engine::Event m_eventChangeSFX;
inline engine::Event m_eventChangePush;
inline engine::Event m_eventChangeColorSafe;
inline engine::Event m_eventChangeLargeNumbers;
void ChangeLanguage();
// The language chosen from the list (a LANGUAGE_TYPE value); one outside the list, or the one in
// use, changes nothing and raises no event.
void ChooseLanguage(int language);
void ChangeBGM();
void ChangeSFX();
void ChangePush();
// The colour-blind-safe look and the larger brick labels; false before the settings are loaded.
void ChangeColorSafe();
void ChangeLargeNumbers();
bool IsColorSafe();
bool IsLargeNumbers();
std::vector<std::uint8_t> SaveCloudData();
// False (and nothing changed) when the snapshot is refused.
bool LoadCloudData(const std::vector<std::uint8_t>& bytes, std::string* error = nullptr);
}  // namespace Setting

}  // namespace Controller
