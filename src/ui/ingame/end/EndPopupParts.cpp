#include "ui/ingame/end/EndPopupParts.h"

#include "data/GameTypes.h"
#include "data/Profile.h"
#include "game/level/IngameData.h"
#include "game/level/IngameMeta.h"
#include "ui/lobby/SceneLobby.h"
#include "ui/shell/UIManager.h"

namespace EndPopupParts {
namespace {

bool IsDailyFreeLeft(Profile& profile) {
    const SaveDailyFree* save = profile.data.dailyFree.dailyFreeData.saveData;
    return save != nullptr && save->rewardCount < MetaConst::dailyFreeClaims;
}

}  // namespace

void ReleaseGame() { Controller::Ingame::Report(GAME_FACT::GAME_LEFT); }

void OpenLevel(int level) {
    if (IngameMeta::Get().openLevel) IngameMeta::Get().openLevel(level);
}

void OpenLobby(bool fromResult) {
    UIManager& ui = UIManager::Instance();
    // The game scene answers no back key while it goes.
    ui.SetActionOpenSceneComplete({}, {}, {}, {});
    UIManager::Action greet;
    if (fromResult && IsDailyFreeLeft(ui.PlayerProfile()))
        greet = [] { UIManager::Instance().OpenPopupByName(SceneLobby::kDailyFreePopup); };
    ui.SetSceneNamed(SceneLobby::kSceneName, true, {}, {}, std::move(greet));
}

}  // namespace EndPopupParts
