#pragma once
// What the item and the splash tutorials share: a title with its mark at the left end, an
// explanation, a "free" line and an OK button. OK (or the back key once open) closes the
// tutorial, and once it has closed the pointing hand takes over.

#include <functional>

#include "engine/core/Event.h"
#include "ui/shell/IngamePopup.h"
#include "ui/shell/PopupBaseAnimation.h"

class TutorialPopup : public PopupBaseAnimation, public IngamePopup {
public:
    engine::UiText* m_textTitle = nullptr;
    engine::Node* m_rectTitlePoint = nullptr;
    engine::UiText* m_textItemExplain = nullptr;
    engine::UiText* m_textFree = nullptr;
    engine::UiButton* m_btnOK = nullptr;
    engine::UiText* m_textOK = nullptr;

    void BindTemplate(engine::UiBinder& bind) override;
    void OnEnable() override;
    void OnDisable() override;
    void AddButtonEvent() override;
    void AndroidBackKey() override;

protected:
    // Sets the texts in the current language; the title mark is placed again after.
    virtual void SetTranslate() = 0;
    // Opens the pointing hand this tutorial hands over to.
    virtual void OpenFocus() = 0;
    void OnCompleteCloseAnimation() override;
    void PlaceTitlePoint();
    void KeepOnClose(const PopupRequest& request) { m_onClose = request.onClose; }

private:
    void OnClickOK();

    std::function<void()> m_onClose;
    bool m_isAnswered = false;
};
