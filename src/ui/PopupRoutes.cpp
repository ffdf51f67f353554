#include "ui/PopupRoutes.h"

#include <vector>

#include "ui/ingame/end/UIPopupContinue.h"
#include "ui/ingame/end/UIPopupPause.h"
#include "ui/ingame/end/UIPopupResult.h"
#include "ui/ingame/notices/UIPopupChangeBrick.h"
#include "ui/ingame/notices/UIPopupExclamation.h"
#include "ui/ingame/notices/UIPopupReduceHpEffect.h"
#include "ui/ingame/notices/UIPopupTutorialFocusItem.h"
#include "ui/ingame/notices/UIPopupTutorialItem.h"
#include "ui/ingame/notices/UIPopupTutorialSplash.h"
#include "ui/lobby/UIPopupItemShop.h"
#include "ui/lobby/UIPopupReview.h"
#include "ui/lobby/UIPopupShop.h"
#include "ui/rewards/UIPopupAchievement.h"
#include "ui/rewards/UIPopupGiftEffect.h"
#include "ui/rewards/UIPopupOpenBall.h"
#include "ui/rewards/UIPopupRewardAdsGem.h"
#include "ui/rewards/UIPopupRewardEffect.h"
#include "ui/shell/IngamePopupRoutes.h"

namespace {

using IngamePopupRoutes::Route;
using IngamePopupRoutes::RouteTo;

// "Shop": the shop on the tab the arg names, 0 the gems and 1 the balls.
Route ShopRoute() {
    return {"Shop", UIPopupShop::kClassName,
            [](const PopupRequest& r) -> PopupBase* {
                auto* shop =
                    UIManager::Instance().OpenPopup<UIPopupShop>(r.backAlpha, r.isBackRaycastTarget, r.isBackSort);
                if (shop != nullptr) shop->SetData(r.arg == 1 ? SHOP_TYPE::BALL : SHOP_TYPE::GEM);
                return shop;
            },
            [] { UIManager::Instance().ClosePopup<UIPopupShop>(); }};
}

std::vector<Route> PopupTable() {
    return {
        // One row per request name: RouteTo<UIPopupResult>("Result"),
        ShopRoute(),
        RouteTo<UIPopupPause>("Pause"),
        RouteTo<UIPopupContinue>("Continue"),
        RouteTo<UIPopupResult>("Result"),
        // Tutorials and notices: arg is the item type (FocusTutorial: -1 for the splash hand), the
        // combo for the cheer, and for ChangeBrick 1 when the theme change is free.
        RouteTo<UIPopupTutorialItem>("ItemTutorial"),
        RouteTo<UIPopupTutorialSplash>("SplashTutorial"),
        RouteTo<UIPopupTutorialFocusItem>("FocusTutorial"),
        RouteTo<UIPopupExclamation>("Exclamation"),
        RouteTo<UIPopupReduceHpEffect>("ReduceHp"),
        RouteTo<UIPopupChangeBrick>("ChangeBrick"),
        RouteTo<UIPopupItemShop>("ItemShop"),
        RouteTo<UIPopupReview>("Review"),
        RouteTo<UIPopupOpenBall>("OpenBall"),
        RouteTo<UIPopupGiftEffect>("Gift"),
        RouteTo<UIPopupRewardAdsGem>("RewardAdsGem"),
        RouteTo<UIPopupAchievement>("Achievement"),
        RouteTo<UIPopupRewardEffect>("RewardEffect"),  // arg: gems + kMultipleUnit x multiple (see its header)
        RouteTo<UIPopupRewardEffect>("ClearBonus"),
    };
}

}  // namespace

void RegisterPopupRoutes() { IngamePopupRoutes::SetRoutes(PopupTable()); }
