#pragma once
// The splash tutorial, shown once the first time the splash energy is full: what the splash does
// and that it is free now. Its OK hands over to the hand pointing at the splash button.

#include "ui/ingame/notices/TutorialPopup.h"

class UIPopupTutorialSplash : public TutorialPopup {
public:
    static constexpr const char* kClassName = "UIPopupTutorialSplash";

    void SetRequest(const PopupRequest& request) override;
    void OnEnable() override;

protected:
    void SetTranslate() override;
    void OpenFocus() override;
};
