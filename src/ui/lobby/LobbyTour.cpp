#include "ui/lobby/LobbyTour.h"

#include "ui/lobby/UIPopupSetting.h"
#include "ui/lobby/UIPopupShop.h"
#include "ui/shell/UIManager.h"

namespace LobbyTour {
namespace {
void ShowShop(SHOP_TYPE type) {
    if (auto* shop = UIManager::Instance().OpenPopup<UIPopupShop>()) shop->SetData(type);
}
}  // namespace

void ShowShopGem() { ShowShop(SHOP_TYPE::GEM); }
void ShowShopBall() { ShowShop(SHOP_TYPE::BALL); }
void ShowSetting() { UIManager::Instance().OpenPopup<UIPopupSetting>(); }

}  // namespace LobbyTour
