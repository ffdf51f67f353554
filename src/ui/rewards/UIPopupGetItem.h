#pragma once
// The ball just bought: its picture and the extra balls it brings; receiving runs the buyer's
// action and closes.

#include <functional>

#include "engine/core/Event.h"
#include "ui/shell/PopupBaseAnimation.h"

struct BallData;
class UIGem;

class UIPopupGetItem : public PopupBaseAnimation {
public:
    static constexpr const char* kClassName = "UIPopupGetItem";
    using Action = std::function<void()>;

    engine::Node* m_transRootUIGem = nullptr;
    engine::UiText* m_textTitle = nullptr;
    engine::UiImage* m_imgItem = nullptr;
    engine::UiText* m_textAddBall = nullptr;
    engine::UiButton* m_btnReceive = nullptr;
    engine::UiText* m_textReceive = nullptr;
    UIGem* m_uiGem = nullptr;
    const BallData* m_ballData = nullptr;
    Action m_actionReceive;

    void SetData(const BallData& ballData, Action actionOK);

    void BindTemplate(engine::UiBinder& bind) override;
    void OnEnable() override;
    void OnDisable() override;
    void AddButtonEvent() override;
    void AndroidBackKey() override;

private:
    void SetTexts();
    void Receive();
};
