/*
 * Looks a request's name up in a table of routes and calls the function in its row to open or
 * close the popup. SetRoutes replaces the whole table, and Bind installs the IngameMeta hooks that
 * lead here. Until a table is set, each lookup misses.
 */
#include "ui/shell/IngamePopupRoutes.h"

#include <set>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "ui/shell/UIManager.h"

namespace IngamePopupRoutes {
namespace {

std::vector<Route>& Routes() {
    static std::vector<Route> routes;
    return routes;
}

// Compares the text, and the first matching row wins. The pointer is into the table, so it is good
// only until the next SetRoutes.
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
        // insert reports true only for a new name, so a repeated request is logged once.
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

void SetRoutes(std::vector<Route> routes) { Routes() = std::move(routes); }

void Bind() {
    auto& meta = IngameMeta::Get();
    // A popup that cannot open has closed at once: a chain waiting on its close goes on.
    meta.openPopup = [](const PopupRequest& request) {
        if (!Open(request) && request.onClose) request.onClose();
    };
    meta.closePopup = [](const std::string& name) { Close(name); };
}

}  // namespace IngamePopupRoutes
