#include "ui/shell/ShellRoutes.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiTemplateLibrary.h"

namespace ShellRoutes {
namespace {

std::function<void()>& SceneBack() {
    static std::function<void()> action;
    return action;
}

}  // namespace

void SetScene(const std::string& sceneName) {
    // The scene that is leaving no longer answers the back key.
    SceneBack() = nullptr;
    engine::SceneManager::Get().LoadScene(sceneName);
}

bool AndroidBackKey() {
    if (!SceneBack()) return false;
    // A copy: the action may change scenes, which clears the registration.
    const std::function<void()> action = SceneBack();
    action();
    return true;
}

void SetSceneBackKey(std::function<void()> onBackKey) { SceneBack() = std::move(onBackKey); }

bool OpenPopup(const std::string& popupClass) {
    if (engine::UiTemplateLibrary::Get().Find(popupClass) == nullptr) {
        BF_LOG("No Resources = %s", popupClass.c_str());
    }
    BF_LOG("Open Popup Fail");
    return false;
}

bool IsAnyPopupOpen() { return false; }

void Reset() { SceneBack() = nullptr; }

}  // namespace ShellRoutes
