#pragma once
// The shop: a gem tab (the gems-for-a-video offer and the paid packs, sold through the store) and
// a ball tab (the ball page). The game's time stands still while it is open; entering counts a
// shop visit.

#include <array>

#include "engine/core/Event.h"
#include "ui/lobby/SHOP_TYPE.h"
#include "ui/lobby/UIShopTapButton.h"
#include "ui/shell/PopupBaseAnimation.h"

class UIGem;
class UIShopTapItem;

class UIPopupShop : public PopupBaseAnimation {
public:
    static constexpr const char* kClassName = "UIPopupShop";
    static constexpr const char* kAdsGemPopup = "UIPopupRewardAdsGem";
    static constexpr const char* kRewardEffectRequest = "RewardEffect";
    static constexpr int kTabCount = 3;  // indexed by SHOP_TYPE; index 1 is not used

    engine::Node* m_transRootUIGem = nullptr;
    UIGem* m_uiGem = nullptr;
    std::array<UIShopTapButton, kTabCount> m_arrayTapButton{};
    std::array<engine::Node*, kTabCount> m_arrayShopItems{};
    SHOP_TYPE m_type = SHOP_TYPE::NONE;
    UIShopTapItem* m_ballPage = nullptr;
    engine::UiButton* m_btnAdsGem = nullptr;
    engine::UiText* m_textAdsGemCount = nullptr;
    engine::Node* m_rectAdsIcon = nullptr;
    engine::UiText* m_textAdsFree = nullptr;
    engine::UiButton* m_btnGemPack = nullptr;
    engine::UiText* m_textPackGemCount = nullptr;

    void SetData(SHOP_TYPE type);
    // The gem counter's shop button, pressed in the shop itself, turns it to the gems.
    void OnOpenedAgain() override { SetData(SHOP_TYPE::GEM); }
    void BindTemplate(engine::UiBinder& bind) override;
    void OnEnable() override;
    void OnDisable() override;
    void AddButtonEvent() override;
    void AndroidBackKey() override;

private:
    void OnClickTab(SHOP_TYPE type);
    void OnClickBack();
    void OnClickAdsGem();
    void SetTexts();
};
