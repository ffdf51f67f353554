#include "ui/ingame/IngamePopupRoutes.h"

#include <set>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "ui/ingame/IngamePopup.h"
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
#include "ui/shell/UIManager.h"

namespace IngamePopupRoutes {
namespace {

struct Route {
    const char* request;
    const char* className;
    PopupBase* (*open)(const PopupRequest& request);
    void (*close)();
};

template <typename T>
Route RouteTo(const char* request) {
    return {request, T::kClassName,
            [](const PopupRequest& r) -> PopupBase* {
                T* popup = UIManager::Instance().OpenPopup<T>(r.backAlpha, r.isBackRaycastTarget, r.isBackSort);
                if constexpr (std::is_base_of_v<IngamePopup, T>) {
                    if (popup != nullptr) popup->SetRequest(r);
                }
                return popup;
            },
            [] { UIManager::Instance().ClosePopup<T>(); }};
}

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

const std::vector<Route>& Routes() {
    static const std::vector<Route> routes = {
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
    return routes;
}

const Route* Find(const std::string& name) {
    for (const Route& route : Routes()) {
        if (name == route.request) return &route;
    }
    return nullptr;
}

}  // namespace

bool Open(const PopupRequest& request) {
    const Route* route = Find(request.name);
    if (route == nullptr || !UIManager::Exists()) {
        static std::set<std::string> told;
        if (told.insert(request.name).second)
            BF_LOG_ERROR("no popup answers the game's request \"%s\"", request.name.c_str());
        return false;
    }
    return route->open(request) != nullptr;
}

void Close(const std::string& requestName) {
    const Route* route = Find(requestName);
    if (route != nullptr && UIManager::Exists()) route->close();
}

std::string ClassFor(const std::string& requestName) {
    const Route* route = Find(requestName);
    return route != nullptr ? route->className : "";
}

void Bind() {
    auto& meta = IngameMeta::Get();
    // A popup that cannot open has closed at once: a chain waiting on its close goes on.
    meta.openPopup = [](const PopupRequest& request) {
        if (!Open(request) && request.onClose) request.onClose();
    };
    meta.closePopup = [](const std::string& name) { Close(name); };
}

}  // namespace IngamePopupRoutes
