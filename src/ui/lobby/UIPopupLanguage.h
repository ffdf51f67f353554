#pragma once
// The language list, opened from the settings: every offered language named in its own words and
// script, the one in use marked; a tap chooses one (every open screen re-translates) and closes
// the list. It scrolls when the screen is too short for all sixteen rows.

#include "engine/ui/UiScrollView.h"
#include "text/LANGUAGE_TYPE.h"
#include "ui/shell/PopupBaseAnimation.h"

class UIPopupLanguage : public PopupBaseAnimation {
public:
    static constexpr const char* kClassName = "UIPopupLanguage";

    engine::UiText* m_textTitle = nullptr;
    engine::Node* m_rectTitlePoint = nullptr;
    engine::UiButton* m_btnClose = nullptr;
    engine::UiScrollView* m_scrollList = nullptr;

    void BindTemplate(engine::UiBinder& bind) override;
    void OnEnable() override;
    void AddButtonEvent() override;
    void AndroidBackKey() override;

    // The row a tap on `language` goes through, while it is in view; null otherwise.
    class UILanguageItem* Row(LANGUAGE_TYPE language) const;

private:
    void SetTexts();
    void Choose(LANGUAGE_TYPE language);
    engine::Sequence ShowCurrent();
    bool m_listReady = false;
};
