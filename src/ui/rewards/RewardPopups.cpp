#include "ui/rewards/RewardPopups.h"

#include "ui/rewards/UIPopupAchievement.h"
#include "ui/rewards/UIPopupDailyBonus.h"
#include "ui/rewards/UIPopupDailyFree.h"
#include "ui/rewards/UIPopupGemEffect.h"
#include "ui/rewards/UIPopupGetItem.h"
#include "ui/rewards/UIPopupGiftEffect.h"
#include "ui/rewards/UIPopupOpenBall.h"
#include "ui/rewards/UIPopupRewardAdsGem.h"
#include "ui/rewards/UIPopupRewardEffect.h"
#include "ui/shell/UIManager.h"

void RegisterRewardPopups() {
    UIManager::RegisterPopup<UIPopupGemEffect>();
    UIManager::RegisterPopup<UIPopupDailyBonus>();
    UIManager::RegisterPopup<UIPopupAchievement>();
    UIManager::RegisterPopup<UIPopupOpenBall>();
    UIManager::RegisterPopup<UIPopupGetItem>();
    UIManager::RegisterPopup<UIPopupDailyFree>();
    UIManager::RegisterPopup<UIPopupRewardEffect>();
    UIManager::RegisterPopup<UIPopupGiftEffect>();
    UIManager::RegisterPopup<UIPopupRewardAdsGem>();
}

namespace {
std::string& LobbyDevPopup() {
    static std::string name;
    return name;
}
}  // namespace

void SetLobbyDevPopup(std::string popupClass) { LobbyDevPopup() = std::move(popupClass); }

bool OpenLobbyRewards() {
    if (!LobbyDevPopup().empty()) UIManager::Instance().QueuePopup(LobbyDevPopup());
    // Only the daily bonus opens by itself; the daily free gems and the play-time cards wait
    // behind their buttons, and the cards light up on their own as play time unlocks them.
    return UIPopupDailyBonus::OpenIfBonusWaiting();
}
