#pragma once
// One ball card of the shop: the ball, its bonus balls, and by its state a price, a lock with the
// level that opens it, a "select" caption or the selected mark; a dot while the ball is new.
// A press reports the ball; the ball page decides.

#include <functional>
#include <string>

#include "data/DataRecords.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/UiBinder.h"

class UIShopBall : public engine::Behaviour {
public:
    static constexpr const char* kClassName = "UIShopBall";
    using Action = std::function<void(BallData*)>;

    engine::UiButton* m_btnClick = nullptr;
    engine::UiImage* m_imgPad = nullptr;
    engine::UiImage* m_imgIcon = nullptr;
    engine::UiText* m_textAddBall = nullptr;
    engine::Node* m_objPrice = nullptr;
    engine::Node* m_rectGemIcon = nullptr;
    engine::UiText* m_textPrice = nullptr;
    engine::Node* m_objSelect = nullptr;
    engine::Node* m_objEnable = nullptr;
    engine::UiText* m_textEnable = nullptr;
    engine::Node* m_objLock = nullptr;
    engine::Node* m_rectLockIcon = nullptr;
    engine::UiText* m_textLock = nullptr;
    engine::UiImage* m_imgNamePad = nullptr;
    engine::Node* m_objSelectIcon = nullptr;
    engine::UiImage* m_imgSelectIcon = nullptr;
    engine::Node* m_objNewOpenAlert = nullptr;
    std::string m_spriteSelectBtnPad = "ui/button_primary";
    std::string m_spriteWaitBtnPad = "ui/button_secondary";
    std::string m_spriteSelectPad = "ui/lobby_card_select";
    std::string m_spriteWaitPad = "ui/panel";
    BallData* m_ballData = nullptr;
    Action m_actionClick;

    void BindTemplate(engine::UiBinder& bind);
    void SetData(BallData* ballData, Action actionClick);
    void OnEnable() override;
    void OnDisable() override;

private:
    int m_click = 0;
};
