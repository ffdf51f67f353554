#include "ui/ingame/end/EndPopupParts.h"

#include "data/GameTypes.h"
#include "data/Profile.h"
#include "game/level/IngameData.h"
#include "game/level/IngameMeta.h"
#include "rules/Controller.h"
#include "services/SDKSettings.h"
#include "ui/lobby/SceneLobby.h"
#include "ui/rewards/UIPopupDailyFree.h"
#include "ui/shell/UIManager.h"

namespace EndPopupParts {

void ReleaseGame() { Controller::Ingame::Report(GAME_FACT::GAME_LEFT); }

void OpenLevel(int level) {
    if (IngameMeta::Get().openLevel) IngameMeta::Get().openLevel(level);
}

void OpenLobby(bool fromResult) {
    UIManager& ui = UIManager::Instance();
    // The game scene answers no back key while it goes.
    ui.SetActionOpenSceneComplete({}, {}, {}, {});
    UIManager::Action greet;
    // Behind whatever the lobby opens by itself, and not on every return: the player did not ask.
    if (fromResult) {
        greet = [] {
            Profile& profile = UIManager::Instance().PlayerProfile();
            if (Controller::DailyFree::TakeOffer(profile, SDKSettings::Get().dailyFreeOffersPerDay))
                UIManager::Instance().QueuePopup<UIPopupDailyFree>();
        };
    }
    ui.SetSceneNamed(SceneLobby::kSceneName, true, {}, {}, std::move(greet));
}

}  // namespace EndPopupParts
