#include "ui/rewards/RewardPopups.h"

#include "ui/rewards/UIPopupAchievement.h"
#include "ui/rewards/UIPopupDailyBonus.h"
#include "ui/rewards/UIPopupGemEffect.h"
#include "ui/rewards/UIPopupGetItem.h"
#include "ui/rewards/UIPopupOpenBall.h"
#include "ui/shell/UIManager.h"

void RegisterRewardPopups() {
    UIManager::RegisterPopup<UIPopupGemEffect>();
    UIManager::RegisterPopup<UIPopupDailyBonus>();
    UIManager::RegisterPopup<UIPopupAchievement>();
    UIManager::RegisterPopup<UIPopupOpenBall>();
    UIManager::RegisterPopup<UIPopupGetItem>();
}
