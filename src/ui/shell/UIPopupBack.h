#pragma once
// The one dimming layer of the popups: a full-screen black image the manager places right under
// the top popup, with that popup's alpha, catching touches or letting them through.

#include "engine/ui/UiImage.h"
#include "ui/shell/PopupBase.h"

class UIPopupBack : public PopupBase {
public:
    engine::UiImage* m_imgBack = nullptr;

    void Awake() override;
    void SetActivePopupBack(bool isActive);
    void SetTransparent(float alpha);
    void SetRaycastTarget(bool isActive);
};
