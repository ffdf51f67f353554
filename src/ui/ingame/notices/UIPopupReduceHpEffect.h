#pragma once
// The flash of the damage item over the whole screen. It blocks touches while it shows and
// closes itself after two thirds of a second, telling its caller first.

#include <functional>

#include "ui/shell/IngamePopup.h"
#include "ui/shell/PopupBase.h"

class UIPopupReduceHpEffect : public PopupBase, public IngamePopup {
public:
    static constexpr const char* kClassName = "UIPopupReduceHpEffect";
    static constexpr float kShowSec = 0.6666667f;

    std::function<void()> m_actionOnComplete;

    void SetData(std::function<void()> onComplete);
    // The request's close action is the completion: it runs just before the flash closes.
    void SetRequest(const PopupRequest& request) override;
    void OnDisable() override;

private:
    engine::Sequence WaitAndClose();

    engine::SequenceHandle m_coroutineWait;
};
