#include "ui/ScreenTable.h"

#include "engine/ui/UiBinder.h"
#include "ui/ShellTour.h"
#include "ui/editor/SceneEditor.h"
#include "ui/ingame/end/EndPopupsTour.h"
#include "ui/ingame/end/UIPopupContinue.h"
#include "ui/ingame/end/UIPopupFilm.h"
#include "ui/ingame/end/UIPopupPause.h"
#include "ui/ingame/end/UIPopupResult.h"
#include "ui/ingame/end/UIResultStar.h"
#include "ui/ingame/hud/HudTour.h"
#include "ui/ingame/hud/UIFreeItem.h"
#include "ui/ingame/hud/UIInfiniteFreeItem.h"
#include "ui/ingame/hud/UIIngameBottom.h"
#include "ui/ingame/hud/UIIngameItem.h"
#include "ui/ingame/hud/UIIngameTop.h"
#include "ui/ingame/hud/UIPopupSpeedUp.h"
#include "ui/ingame/hud/UIRetrieveBallGuide.h"
#include "ui/ingame/notices/NoticesTour.h"
#include "ui/ingame/notices/UIChangeBallEffect.h"
#include "ui/ingame/notices/UIChangeBrick.h"
#include "ui/ingame/notices/UIGuideAim.h"
#include "ui/ingame/notices/UIPopupChangeBrick.h"
#include "ui/ingame/notices/UIPopupExclamation.h"
#include "ui/ingame/notices/UIPopupReduceHpEffect.h"
#include "ui/ingame/notices/UIPopupTutorialFocusItem.h"
#include "ui/ingame/notices/UIPopupTutorialItem.h"
#include "ui/ingame/notices/UIPopupTutorialSplash.h"
#include "ui/lobby/LobbyTour.h"
#include "ui/lobby/SceneLobby.h"
#include "ui/lobby/UIItemShopItem.h"
#include "ui/lobby/UILanguageItem.h"
#include "ui/lobby/UILevelItem.h"
#include "ui/lobby/UILevelScrollItem.h"
#include "ui/lobby/UIPopupBuyBall.h"
#include "ui/lobby/UIPopupItemShop.h"
#include "ui/lobby/UIPopupLanguage.h"
#include "ui/lobby/UIPopupReview.h"
#include "ui/lobby/UIPopupSetting.h"
#include "ui/lobby/UIPopupShop.h"
#include "ui/lobby/UIShopBall.h"
#include "ui/rewards/RewardsTour.h"
#include "ui/rewards/UIAchievement.h"
#include "ui/rewards/UIDailyBonusReward.h"
#include "ui/rewards/UIPlayTimeReward.h"
#include "ui/rewards/UIPopupAchievement.h"
#include "ui/rewards/UIPopupDailyBonus.h"
#include "ui/rewards/UIPopupDailyFree.h"
#include "ui/rewards/UIPopupGemEffect.h"
#include "ui/rewards/UIPopupGetItem.h"
#include "ui/rewards/UIPopupGiftEffect.h"
#include "ui/rewards/UIPopupOpenBall.h"
#include "ui/rewards/UIPopupRewardAdsGem.h"
#include "ui/rewards/UIPopupRewardEffect.h"
#include "ui/services/UIPopupRewardVideo.h"
#include "ui/shell/SceneGame.h"
#include "ui/shell/SceneTerm.h"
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
        // The in-game display: the game scene in each of its bottom panels, and its widgets.
        {SceneGame::kSceneName, "SceneGame_First", ScreenKind::Scene, nullptr, &HudTour::ShowFirstShot, false},
        {SceneGame::kSceneName, "SceneGame_Ready", ScreenKind::Scene, nullptr, &HudTour::ShowReady, false},
        {SceneGame::kSceneName, "SceneGame_Hint", ScreenKind::Scene, nullptr, &HudTour::ShowHint, false},
        {SceneGame::kSceneName, "SceneGame_Shot", ScreenKind::Scene, nullptr, &HudTour::ShowShot, false},
        WidgetRow<UIIngameTop>(),
        WidgetRow<UIIngameBottom>(),
        WidgetRow<UIIngameItem>(),
        WidgetRow<UIFreeItem>(),
        WidgetRow<UIInfiniteFreeItem>(),
        WidgetRow<UIPopupSpeedUp>(),
        WidgetRow<UIRetrieveBallGuide>(),
        SceneRow(SceneEditor::kSceneName, &CheckSceneEditorBinding, &ShowEditorForTour),
        WidgetRow<UIManager>(),
        WidgetRow<UIGem>(),
        PopupRow<UIPopupNotice>(&ShellTour::ShowNoticeQuestion, "UIPopupNotice"),
        PopupRow<UIPopupNotice>(&ShellTour::ShowNoticeOK, "UIPopupNotice_OK"),
        PopupRow<UIPopupExit>(&ShellTour::ShowExit),
        // The end of a game: the pause with its lobby question, the death's beat, the continue offer,
        // the result's pages.
        PopupRow<UIPopupPause>(&EndPopupsTour::ShowPause),
        PopupRow<UIPopupNotice>(&EndPopupsTour::ShowPauseLobbyQuestion, "UIPopupPause_Lobby"),
        {SceneGame::kSceneName, "SceneGame_DeathBeat", ScreenKind::Scene, nullptr, &EndPopupsTour::ShowDeathBeat,
         false},
        PopupRow<UIPopupContinue>(&EndPopupsTour::ShowContinue),
        WidgetRow<UIResultStar>(),
        PopupRow<UIPopupResult>(&EndPopupsTour::ShowResultOneStar, "UIPopupResult_Clear1"),
        PopupRow<UIPopupResult>(&EndPopupsTour::ShowResultTwoStars, "UIPopupResult_Clear2"),
        PopupRow<UIPopupResult>(&EndPopupsTour::ShowResultThreeStars, "UIPopupResult_Clear3"),
        PopupRow<UIPopupResult>(&EndPopupsTour::ShowResultStarsAppearing, "UIPopupResult_Stars"),
        PopupRow<UIPopupResult>(&EndPopupsTour::ShowResultFail, "UIPopupResult_Fail"),
        PopupRow<UIPopupResult>(&EndPopupsTour::ShowResultWatch, "UIPopupResult_Watch"),
        PopupRow<UIPopupFilm>(&EndPopupsTour::ShowFilm),
        // In-game notices, each over a running game: the aiming hand of level 1, the tutorials and their
        // pointing hands, the cheer, the damage flash, the theme chooser (free and by video), the ball carousel.
        PopupRow<UIGuideAim>(&NoticesTour::ShowGuideAim),
        PopupRow<UIPopupTutorialItem>(&NoticesTour::ShowTutorialItem),
        PopupRow<UIPopupTutorialSplash>(&NoticesTour::ShowTutorialSplash),
        PopupRow<UIPopupTutorialFocusItem>(&NoticesTour::ShowFocusItem, "UIPopupTutorialFocusItem_Item"),
        PopupRow<UIPopupTutorialFocusItem>(&NoticesTour::ShowFocusSplash, "UIPopupTutorialFocusItem_Splash"),
        PopupRow<UIPopupExclamation>(&NoticesTour::ShowExclamation),
        PopupRow<UIPopupReduceHpEffect>(&NoticesTour::ShowReduceHp),
        WidgetRow<UIChangeBrick>(),
        PopupRow<UIPopupChangeBrick>(&NoticesTour::ShowChangeBrickFree, "UIPopupChangeBrick_Free"),
        PopupRow<UIPopupChangeBrick>(&NoticesTour::ShowChangeBrickVideo, "UIPopupChangeBrick_Video"),
        PopupRow<UIChangeBallEffect>(&NoticesTour::ShowChangeBallEffect),
        // Lobby: the level path's row and button, the shops and the settings.
        WidgetRow<UILevelScrollItem>(),
        WidgetRow<UILevelItem>(),
        WidgetRow<UIShopBall>(),
        PopupRow<UIPopupShop>(&LobbyTour::ShowShopGem, "UIPopupShop_Gem"),
        PopupRow<UIPopupShop>(&LobbyTour::ShowShopBall, "UIPopupShop_Ball"),
        PopupRow<UIPopupBuyBall>(&LobbyTour::ShowBuyBall),
        PopupRow<UIPopupSetting>(&LobbyTour::ShowSetting),
        WidgetRow<UILanguageItem>(),
        PopupRow<UIPopupLanguage>(&LobbyTour::ShowLanguage),
        WidgetRow<UIItemShopItem>(),
        PopupRow<UIPopupItemShop>(&LobbyTour::ShowItemShop),
        PopupRow<UIPopupItemShop>(&LobbyTour::ShowItemShopWaiting, "UIPopupItemShop_Wait"),
        PopupRow<UIPopupReview>(&LobbyTour::ShowReview),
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
        PopupRow<UIPopupDailyFree>(&RewardsTour::ShowDailyFree),
        PopupRow<UIPopupRewardEffect>(&RewardsTour::ShowRewardGems, "UIPopupRewardEffect_Gem"),
        PopupRow<UIPopupRewardEffect>(&RewardsTour::ShowRewardItem, "UIPopupRewardEffect_Item"),
        PopupRow<UIPopupRewardEffect>(&RewardsTour::ShowRewardBalls, "UIPopupRewardEffect_Ball"),
        PopupRow<UIPopupGiftEffect>(&RewardsTour::ShowGiftBox, "UIPopupGiftEffect_Box"),
        PopupRow<UIPopupGiftEffect>(&RewardsTour::ShowGiftGems, "UIPopupGiftEffect_Gem"),
        PopupRow<UIPopupGiftEffect>(&RewardsTour::ShowGiftItem, "UIPopupGiftEffect_Item"),
        PopupRow<UIPopupRewardAdsGem>(&RewardsTour::ShowRewardAdsGem),
    };
    return table;
}

}  // namespace ui
