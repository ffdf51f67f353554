#include "ui/ScreenTable.h"

#include "engine/ui/UiBinder.h"
#include "ui/editor/SceneEditor.h"
#include "ui/lobby/LobbyTour.h"
#include "ui/lobby/SceneLobby.h"
#include "ui/lobby/UILevelItem.h"
#include "ui/lobby/UILevelScrollItem.h"
#include "ui/lobby/UIPopupSetting.h"
#include "ui/lobby/UIPopupShop.h"
#include "ui/lobby/UIShopBall.h"
#include "ui/rewards/RewardsTour.h"
#include "ui/rewards/UIAchievement.h"
#include "ui/rewards/UIDailyBonusReward.h"
#include "ui/rewards/UIPlayTimeReward.h"
#include "ui/rewards/UIPopupAchievement.h"
#include "ui/rewards/UIPopupDailyBonus.h"
#include "ui/rewards/UIPopupGemEffect.h"
#include "ui/rewards/UIPopupGetItem.h"
#include "ui/rewards/UIPopupOpenBall.h"
#include "ui/services/UIPopupRewardVideo.h"
#include "ui/shell/SceneGame.h"
#include "ui/shell/SceneTerm.h"
#include "ui/shell/ShellTour.h"
#include "ui/shell/UIGem.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UIPopupExit.h"
#include "ui/shell/UIPopupNotice.h"

namespace ui {
namespace {

// The class's own binding on a built tree, as the popup manager runs it before the first open.
template <typename T>
std::vector<std::string> BindCheck(engine::Node& root) {
    T* probe = root.AddBehaviour<T>();
    engine::UiBinder bind(root, T::kClassName);
    probe->BindTemplate(bind);
    return bind.Missing();
}

template <typename T>
ScreenEntry PopupRow(void (*showForTour)(), const char* shot = T::kClassName) {
    return {T::kClassName, shot, ScreenKind::Popup, &BindCheck<T>, showForTour};
}

ScreenEntry SceneRow(const char* name, std::vector<std::string> (*bindCheck)(engine::Node&), void (*showForTour)(),
                     const char* shot = nullptr) {
    return {name, shot != nullptr ? shot : name, ScreenKind::Scene, bindCheck, showForTour};
}

template <typename T>
ScreenEntry WidgetRow() {
    return {T::kClassName, T::kClassName, ScreenKind::Widget, &BindCheck<T>, nullptr};
}

}  // namespace

const std::vector<ScreenEntry>& ScreenTable() {
    static const std::vector<ScreenEntry> table = {
        SceneRow("SceneIntro", nullptr, &ShellTour::ShowIntro),
        SceneRow(SceneTerm::kSceneName, &CheckSceneTermBinding, &ShellTour::ShowTermKorean, "SceneTerm_KR"),
        SceneRow(SceneTerm::kSceneName, &CheckSceneTermBinding, &ShellTour::ShowTermEurope, "SceneTerm_EU"),
        SceneRow(SceneLobby::kSceneName, &CheckSceneLobbyBinding, &ShellTour::ShowLobby),
        {SceneGame::kSceneName, SceneGame::kSceneName, ScreenKind::Scene, nullptr, &ShellTour::ShowGame, false},
        SceneRow(SceneEditor::kSceneName, &CheckSceneEditorBinding, &ShowEditorForTour),
        WidgetRow<UIManager>(),
        WidgetRow<UIGem>(),
        PopupRow<UIPopupNotice>(&ShellTour::ShowNoticeQuestion, "UIPopupNotice"),
        PopupRow<UIPopupNotice>(&ShellTour::ShowNoticeOK, "UIPopupNotice_OK"),
        PopupRow<UIPopupExit>(&ShellTour::ShowExit),
        // Lobby: the level path's row and button, the shops and the settings.
        WidgetRow<UILevelScrollItem>(),
        WidgetRow<UILevelItem>(),
        WidgetRow<UIShopBall>(),
        PopupRow<UIPopupShop>(&LobbyTour::ShowShopGem, "UIPopupShop_Gem"),
        PopupRow<UIPopupShop>(&LobbyTour::ShowShopBall, "UIPopupShop_Ball"),
        PopupRow<UIPopupSetting>(&LobbyTour::ShowSetting),
        // Platform services: the desktop stand-ins' own screens.
        PopupRow<UIPopupRewardVideo>(&UIPopupRewardVideo::Open),
        // Reward popups: the gem flight, the daily bonus, a ball opened, a ball bought, the play-time and achievement
        // cards.
        PopupRow<UIPopupGemEffect>(&RewardsTour::ShowGemEffect),
        WidgetRow<UIDailyBonusReward>(),
        WidgetRow<UIPlayTimeReward>(),
        WidgetRow<UIAchievement>(),
        PopupRow<UIPopupAchievement>(&RewardsTour::ShowAchievement),
        PopupRow<UIPopupDailyBonus>(&RewardsTour::ShowDailyBonus),
        PopupRow<UIPopupDailyBonus>(&RewardsTour::ShowDailyBonusLastDay, "UIPopupDailyBonus_Day7"),
        PopupRow<UIPopupOpenBall>(&RewardsTour::ShowOpenBall),
        PopupRow<UIPopupGetItem>(&RewardsTour::ShowGetItem),
    };
    return table;
}

}  // namespace ui
