#pragma once
// The game's popup requests, by name, to the popup classes that answer them. The screens above
// the shell hand over the table (ui/PopupRoutes.cpp), one row per request name.

#include <string>
#include <type_traits>
#include <vector>

#include "game/level/IngameMeta.h"
#include "ui/shell/IngamePopup.h"
#include "ui/shell/UIManager.h"

namespace IngamePopupRoutes {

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

// The rows every request is looked up in (the last table handed over).
void SetRoutes(std::vector<Route> routes);

// Points IngameMeta's openPopup and closePopup at the popup manager.
void Bind();
// Opens the popup the request names; false (logged once per name) when no popup answers it.
bool Open(const PopupRequest& request);
void Close(const std::string& requestName);
// The popup class a request name opens, empty when none does.
std::string ClassFor(const std::string& requestName);

}  // namespace IngamePopupRoutes
