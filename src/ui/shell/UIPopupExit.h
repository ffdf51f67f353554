#pragma once
// The exit question the lobby opens with its back key: yes ends the application, no and the
// back key close the question.

#include "engine/core/Event.h"
#include "ui/shell/PopupBaseAnimation.h"

class UIGem;

class UIPopupExit : public PopupBaseAnimation {
public:
    static constexpr const char* kClassName = "UIPopupExit";

    engine::Node* m_transRootUIGem = nullptr;
    engine::UiText* m_textTitle = nullptr;
    engine::Node* m_rectTitlePoint = nullptr;
    engine::UiText* m_textExplain = nullptr;
    engine::UiButton* m_btnYes = nullptr;
    engine::UiText* m_textYes = nullptr;
    engine::UiButton* m_btnNo = nullptr;
    engine::UiText* m_textNo = nullptr;
    UIGem* m_uiGem = nullptr;

    void BindTemplate(engine::UiBinder& bind) override;
    void OnEnable() override;
    void OnDisable() override;
    void AddButtonEvent() override;
    void AndroidBackKey() override;

private:
    void SetTexts();
    engine::Sequence PlaceTitlePoint();
    void OnClickYes();
    void OnClickNo();
};
