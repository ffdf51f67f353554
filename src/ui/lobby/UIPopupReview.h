#pragma once
// The review request the result popup opens once: "later" closes it, "OK" sends the player to the
// store page, so coming back from there is not taken for a pause. Opened by the "Review" request.

#include "engine/core/Event.h"
#include "ui/shell/PopupBaseAnimation.h"

class UIGem;

class UIPopupReview : public PopupBaseAnimation {
public:
    static constexpr const char* kClassName = "UIPopupReview";

    engine::Node* m_transRootGem = nullptr;
    UIGem* m_uiGem = nullptr;
    engine::UiText* m_textExplain = nullptr;
    engine::UiButton* m_btnLater = nullptr;
    engine::UiText* m_textLater = nullptr;
    engine::UiButton* m_btnOK = nullptr;
    engine::UiText* m_textOK = nullptr;

    void BindTemplate(engine::UiBinder& bind) override;
    void OnEnable() override;
    void OnDisable() override;
    void AddButtonEvent() override;
    void AndroidBackKey() override;

private:
    void SetTexts();
    void OnClickLater();
    void OnClickOK();
};
