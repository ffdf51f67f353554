#pragma once
// A ball opened by level progress: its picture, the extra balls it brings and where to buy it.
// Its close action runs after the closing clip, so a caller can chain one popup per new ball.

#include <functional>

#include "engine/core/Event.h"
#include "ui/shell/IngamePopup.h"
#include "ui/shell/PopupBaseAnimation.h"

struct BallData;

class UIPopupOpenBall : public PopupBaseAnimation, public IngamePopup {
public:
    static constexpr const char* kClassName = "UIPopupOpenBall";
    static constexpr const char* kExplainFreeKey = "Reward_OpenBall_Free";
    using Action = std::function<void()>;

    engine::UiText* m_textTitle = nullptr;
    engine::UiButton* m_btnClose = nullptr;
    engine::UiImage* m_imgIcon = nullptr;
    engine::UiText* m_textAddBall = nullptr;
    engine::UiText* m_textExplain = nullptr;
    engine::UiButton* m_btnOK = nullptr;
    engine::UiText* m_textOK = nullptr;
    const BallData* m_ballData = nullptr;
    Action m_actionClose;

    // An index the ball table lacks shows no ball and still closes normally.
    void SetData(int ballIndex, Action actionClose);
    // "OpenBall": arg is the ball's index; onClose runs after the closing clip.
    void SetRequest(const PopupRequest& request) override { SetData(request.arg, request.onClose); }

    void BindTemplate(engine::UiBinder& bind) override;
    void OnEnable() override;
    void OnDisable() override;
    void AddButtonEvent() override;
    void AndroidBackKey() override;

protected:
    void OnCompleteCloseAnimation() override;

private:
    void SetTexts();
    void OnClickClose();
};
