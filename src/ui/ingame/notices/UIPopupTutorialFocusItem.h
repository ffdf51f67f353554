#pragma once
// The hand that points at the button a tutorial just explained: one hand per item type and one
// for the splash button. It catches no touch, so the player presses the real button under it;
// the game closes it when the shot starts or the button is used.

#include <array>
#include <vector>

#include "data/GameTypes.h"
#include "ui/shell/IngamePopup.h"
#include "ui/shell/PopupBase.h"

class UIPopupTutorialFocusItem : public PopupBase, public IngamePopup {
public:
    static constexpr const char* kClassName = "UIPopupTutorialFocusItem";
    static constexpr int kItemCount = 4;
    static constexpr int kSplashArg = -1;
    // The in-game buttons the hands point at, found by name in the scene wherever the layout puts
    // them; a hand keeps its place in the template when its button is not there.
    static constexpr std::array<const char*, kItemCount> kItemTargets = {"BtnItem0", "BtnItem1", "BtnItem2",
                                                                         "BtnItem3"};
    static constexpr const char* kSplashTarget = "BtnSplash";
    // Where the close button sits from the point of the hand it goes with (canvas units).
    static constexpr engine::Vec2 kCloseBesideHand{76, 120};

    engine::UiButton* m_btnClose = nullptr;
    std::vector<engine::Node*> m_arrayBtnItems;
    std::vector<engine::Node*> m_objHands;  // by item type
    engine::Node* m_objSplashHand = nullptr;

    void SetData(ITEM_TYPE type);
    void SetSplash();
    // arg: the item type, or -1 for the splash hand.
    void SetRequest(const PopupRequest& request) override;

    void BindTemplate(engine::UiBinder& bind) override;
    void OnEnable() override;
    void OnDisable() override;
    void AddButtonEvent() override;
    void AndroidBackKey() override;

private:
    void ShowHand(engine::Node* hand);
    void AttachClose(engine::Node* hand, bool onLeft);
    void ReturnClose();

    // The close button's place in the template, for a request without a hand.
    engine::Node* m_closeHome = nullptr;
    engine::Vec2 m_closeAnchorMin, m_closeAnchorMax, m_closePosition;
    engine::Vec3 m_closeLocal;
    void OnClickClose();
};
