#pragma once
// The in-game bottom bar: one of three panels by the game's state (the first shot's extra-ball
// offer, the ready panel with the items and undo, the shot panel with the recall), and the splash
// button with its energy gauge, its video refill and the gift marker. Presses become calls on the
// game manager and the rules; it keeps no state of the game.

#include <array>
#include <memory>

#include "data/Profile.h"
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/UiBinder.h"
#include "game/level/IngameData.h"
#include "ui/ingame/hud/HudPlay.h"

class GameManager;
class HintGuide;
class UIIngameItem;
struct ItemData;

class UIIngameBottom : public engine::Behaviour, public HudPlay {
public:
    static constexpr const char* kClassName = "UIIngameBottom";
    static constexpr int kRestoreStagePrice = 100;
    static constexpr int kHintPrice = 30;
    static constexpr float kHintLabelFontSize = 22.0f;
    static constexpr int kAdsBallCount = 50;
    static constexpr float kShinyDelaySec = 0.5f;
    static constexpr const char* kPanelClip = "UIBottomAnimation";

    enum class Panel { First = 0, Ready = 1, Shot = 2 };
    struct Panels {
        bool splash = false;
        bool first = false;
        bool ready = false;
        bool shot = false;
        bool operator==(const Panels&) const = default;
    };
    // What shows in `state` for a level with or without a free item.
    static Panels PanelsFor(GAME_STATE state, bool hasFreeItem, int level);
    // The splash icon's fill for `energy` points of 5.
    static float SplashIconFill(int energy);

    GameManager* m_gameManager = nullptr;
    std::array<engine::UiAnimator*, 3> m_anims{};          // first, ready, shot
    std::array<engine::CanvasGroup*, 3> m_canvasGroups{};  // first, ready, shot
    std::array<UIIngameItem*, 4> m_arrayBtnItems{};        // in the order of the profile's item records
    std::array<engine::Node*, 4> m_itemSlots{};
    engine::UiButton* m_btnSplash = nullptr;
    engine::CanvasGroup* m_groupSplash = nullptr;
    engine::UiImage* m_imgSplashGauge = nullptr;
    engine::Node* m_objSplashEnable = nullptr;
    engine::Node* m_splashEnableParticle = nullptr;
    engine::UiImage* m_imgSplashIcon = nullptr;
    engine::Node* m_objSplashAdsIcon = nullptr;
    engine::UiButton* m_btnRetrieve = nullptr;
    engine::UiButton* m_btnRestoreStage = nullptr;
    engine::CanvasGroup* m_groupRestoreStage = nullptr;
    engine::UiButton* m_btnHint = nullptr;
    engine::CanvasGroup* m_groupHint = nullptr;
    engine::UiText* m_textHintLabel = nullptr;
    engine::UiText* m_textHintPrice = nullptr;
    HintGuide* m_hintGuide = nullptr;  // the scene's, drawn over the board
    engine::UiButton* m_btnAdsAddBall = nullptr;
    engine::UiText* m_textAdsBall = nullptr;
    engine::UiButton* m_btnAdsAddBallClose = nullptr;
    engine::Node* m_objGiftIcon = nullptr;
    engine::Node* m_transSpeedUp = nullptr;        // where the speed-up notice sits
    engine::Node* m_transRetrieveGuide = nullptr;  // where the recall hint sits

    void BindTemplate(engine::UiBinder& bind);
    void SetGameManager(GameManager* gameManager) { m_gameManager = gameManager; }
    void SetHintGuide(HintGuide* hintGuide);
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { *m_alive = false; }

    void ChangeGameState();
    void ChangeGiftCount();
    void ChangeSplash();
    void ChangeEnableSplashAds();
    void SetTranslate();
    void ShowPanel(Panel panel, bool show);
    bool IsPanelShown(Panel panel) const;
    bool IsSplashShown() const;

    void OnClickRetrieveBall();
    void OnClickRestoreStage();
    // Pays the hint's price and shows the expert's next shot; without the gems, the gem shop.
    void OnClickHint();
    void OnClickAdsAddBall();
    void CallbackCompleteAds();
    void OnClickAddBallClose();
    void OnClickSplash();
    void UseSplash(bool isAds);
    void CallbackClickItem(const ItemData& itemData);

private:
    void ShowSplash(bool show);
    void RefreshRestoreStage();
    void RefreshHint();
    void BuildItems();
    engine::Sequence ShinyItems();
    void AddButtons();

    std::vector<engine::Event::Token> m_tokens;
    engine::Event::Token m_stateToken = 0;
    std::vector<std::pair<engine::UiButton*, int>> m_clicks;
    engine::SequenceHandle m_coroutineShiny;
    // Cleared when the bar goes: a video that pays out after the scene left changes nothing.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
