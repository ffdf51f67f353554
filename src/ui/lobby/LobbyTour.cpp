#include "ui/lobby/LobbyTour.h"

#include "data/DateTime.h"
#include "data/GameTypes.h"
#include "data/Profile.h"
#include "data/SaveRecords.h"
#include "ui/lobby/UIPopupBuyBall.h"
#include "ui/lobby/UIPopupLanguage.h"
#include "ui/lobby/UIPopupSetting.h"
#include "ui/lobby/UIPopupShop.h"
#include "ui/shell/IngamePopupRoutes.h"
#include "ui/shell/UIManager.h"

namespace LobbyTour {
namespace {
constexpr int kSampleBallForSale = 8;  // 1,100 gems

void ShowShop(SHOP_TYPE type) {
    if (auto* shop = UIManager::Instance().OpenPopup<UIPopupShop>()) shop->SetData(type);
}

void SetItemShopAdsTime(DateTime at) {
    if (SaveLocalUserData* local = UIManager::Instance().PlayerProfile().data.user.userData.saveLocalData)
        local->ingameItemShopAdsTime = at;
}
}  // namespace

void ShowShopGem() { ShowShop(SHOP_TYPE::GEM); }
void ShowShopBall() { ShowShop(SHOP_TYPE::BALL); }

// Over the ball page, as a press on a ball for sale asks it.
void ShowBuyBall() {
    ShowShop(SHOP_TYPE::BALL);
    const BallData* ball = UIManager::Instance().PlayerProfile().data.ball.GetBallData(kSampleBallForSale);
    auto* question = UIManager::Instance().OpenPopup<UIPopupBuyBall>();
    if (ball != nullptr && question != nullptr) question->SetBall(*ball, {});
}
void ShowSetting() { UIManager::Instance().OpenPopup<UIPopupSetting>(); }

void ShowLanguage() {
    ShowSetting();
    UIManager::Instance().OpenPopup<UIPopupLanguage>();
}

void ShowItemShop() {
    SetItemShopAdsTime({});
    IngamePopupRoutes::Open(PopupRequest{"ItemShop", ToInt(ITEM_TYPE::ADD_BALL)});
}

void ShowItemShopWaiting() {
    SetItemShopAdsTime(DateTime::Now().AddSeconds(42 * 60 + 7));
    IngamePopupRoutes::Open(PopupRequest{"ItemShop", ToInt(ITEM_TYPE::REDUCE_HP)});
}

void ShowReview() { IngamePopupRoutes::Open(PopupRequest{"Review"}); }

}  // namespace LobbyTour
