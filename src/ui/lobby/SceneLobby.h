#pragma once
// The home scene: the 1000 levels as a winding path in a recycled list that opens at the player's
// level, the clear-bonus gauge, the gem counter and the buttons to play, the shops, the daily
// gems, the settings and the exit question, and gems for a video three times an hour. It starts
// the lobby music and settles the day rollover.

#include <string>
#include <vector>

#include "data/DataRecords.h"
#include "engine/core/Event.h"
#include "engine/scene/Scene.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/UiBinder.h"
#include "ui/lobby/LobbyRtl.h"
#include "ui/lobby/UILevelScrollItem.h"
#include "ui/shell/SceneBase.h"

class LobbyBackdrop;
class UIGem;

class SceneLobby : public SceneBase {
public:
    static constexpr const char* kSceneName = "SceneLobby";
    static constexpr const char* kExitPopup = "UIPopupExit";
    static constexpr const char* kSettingPopup = "UIPopupSetting";
    static constexpr const char* kDailyFreePopup = "UIPopupDailyFree";
    static constexpr float kAdsTimerTickSec = 0.3f;

    float m_maxGaugeValue = 230.0f;
    engine::UiButton* m_btnPlay = nullptr;
    engine::UiText* m_textLevel = nullptr;
    engine::UiButton* m_btnExit = nullptr;
    engine::UiButton* m_btnOption = nullptr;
    engine::UiButton* m_btnClearReward = nullptr;
    engine::UiButton* m_btnShop = nullptr;
    engine::UiButton* m_btnBall = nullptr;
    engine::UiButton* m_btnDailyFree = nullptr;
    engine::UiText* m_textShop = nullptr;
    engine::UiText* m_textBall = nullptr;
    engine::UiText* m_textDailyFree = nullptr;
    engine::UiImage* m_imgBall = nullptr;  // the Balls button shows the ball in use
    engine::UiRect* m_rectBonusGaugeValue = nullptr;
    engine::UiText* m_textBonusReward = nullptr;
    engine::UiText* m_textTotalBonusReward = nullptr;
    engine::Node* m_objAlert = nullptr;
    engine::UiButton* m_btnAdsReward = nullptr;
    engine::Node* m_objAdsRewardGemIcon = nullptr;
    engine::UiText* m_textAdsReward = nullptr;
    engine::UiText* m_textAdsRewardTime = nullptr;
    engine::Node* m_transRootUIGem = nullptr;
    UIGem* m_uiGem = nullptr;
    engine::UiScrollView* scroller = nullptr;
    engine::Node* m_nodeBack = nullptr;
    LobbyBackdrop* m_backdrop = nullptr;
    std::vector<UILevelScrollItem::Levels> m_arrayLevelDatas;  // row 0 is the top

    void BindTemplate(engine::UiBinder& bind) override;
    void OnEnable() override;
    void OnDisable() override;
    void AndroidBackKey() override;
    void OnClickPlay();
    // The level the play button opens: the first one not yet won.
    static int LevelToPlay();
    // Starts an open or complete level; a closed one is ignored.
    void SelectLevel(LevelData* levelData);
    void RefreshBonusGauge();
    void RefreshTexts();
    // The video button: its gems while videos are left this hour, else the time until the refill.
    void RefreshAdsReward();
    void OnClickAdsReward();
    void RefreshBallIcon();

private:
    void BuildLevelRows();
    void BindRow(engine::Node& row, int index);
    engine::Sequence ShowList();
    void AddButtons();
    void OnClickClearReward();
    engine::Sequence AdsRewardCountdown();
    void ShowAdsRewardTime();

    std::vector<std::pair<engine::UiButton*, int>> m_clicks;
    engine::Event::Token m_languageToken = 0;
    engine::Event::Token m_clearRewardToken = 0;
    engine::Event::Token m_adsRewardToken = 0;
    engine::Event::Token m_progressToken = 0;
    engine::Subscription m_ballChange;
    int m_currentLevel = 1;  // the level the play button starts, as the rows were built
    engine::SequenceHandle m_listRoutine;
    engine::SequenceHandle m_adsTimerRoutine;
    LobbyRtl::Mirror m_mirror;  // the bonus row and the menu: gift, caption and gauge change sides
};

void BuildSceneLobby(engine::Scene& scene);
// The screen's own binding on a freshly built tree: one line per child it does not find.
std::vector<std::string> CheckSceneLobbyBinding(engine::Node& root);
