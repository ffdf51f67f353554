#include "ui/shell/ShellRoutes.h"

#include "ui/shell/UIManager.h"
#include "ui/shell/UIPopupExit.h"
#include "ui/shell/UIPopupNotice.h"

namespace ShellRoutes {
namespace {

// The shell's own popups, opened by name by the scenes.
void RegisterShellPopups() {
    static bool done = false;
    if (done) return;
    done = true;
    UIManager::RegisterPopup<UIPopupExit>();
    UIManager::RegisterPopup<UIPopupNotice>();
}

}  // namespace

void SetScene(const std::string& sceneName) {
    // The scene that is leaving no longer answers the back key.
    UIManager& ui = UIManager::Instance();
    ui.SetActionOpenSceneComplete({}, {}, {}, {});
    ui.SetSceneNamed(sceneName, true, {}, {}, {});
}

bool AndroidBackKey() { return UIManager::Instance().AndroidBackKey(); }

bool OpenPopup(const std::string& popupClass) { return OpenPopupByName(popupClass) != nullptr; }

PopupBase* OpenPopupByName(const std::string& popupClass) {
    RegisterShellPopups();
    return UIManager::Instance().OpenPopupByName(popupClass);
}

bool IsAnyPopupOpen() { return UIManager::Exists() && UIManager::Instance().GetCurrentOpenPopup() != nullptr; }

void Reset() {
    if (UIManager::Exists()) UIManager::Instance().SetActionOpenSceneComplete({}, {}, {}, {});
}

}  // namespace ShellRoutes
