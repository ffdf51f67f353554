#include "ui/lobby/LobbyPopups.h"

#include "ui/lobby/UIPopupLanguage.h"
#include "ui/lobby/UIPopupSetting.h"
#include "ui/lobby/UIPopupShop.h"
#include "ui/shell/UIManager.h"

void RegisterLobbyPopups() {
    UIManager::RegisterPopup<UIPopupShop>();
    UIManager::RegisterPopup<UIPopupSetting>();
    UIManager::RegisterPopup<UIPopupLanguage>();
}
