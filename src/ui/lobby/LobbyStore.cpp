#include "ui/lobby/LobbyStore.h"

#include "text/TranslateManager.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UIPopupNotice.h"

namespace {
std::unique_ptr<LobbyStore>& Installed() {
    static std::unique_ptr<LobbyStore> store = std::make_unique<LobbyStoreUnavailable>();
    return store;
}
}  // namespace

LobbyStore& LobbyStore::Get() { return *Installed(); }

void LobbyStore::Install(std::unique_ptr<LobbyStore> store) {
    Installed() = store != nullptr ? std::move(store) : std::make_unique<LobbyStoreUnavailable>();
}

void LobbyStoreUnavailable::Purchase(const std::string&, Granted) {
    auto* notice = UIManager::Instance().OpenPopup<UIPopupNotice>();
    if (notice == nullptr) return;
    const TranslateManager& tm = TranslateManager::Instance();
    notice->SetData(true, tm.GetTranslateText("Normal99"), tm.GetTranslateText(kMessageKey), {}, {}, {}, {});
}
