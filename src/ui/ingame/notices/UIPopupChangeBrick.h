#pragma once
// The brick-theme chooser the pause popup opens: three theme cards. With the free right a card
// sets its theme at once; otherwise a rewarded video must pay for it first, and a video that
// pays nothing changes nothing. Closing returns to whoever opened it.

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "game/content/GameTypes.h"
#include "ui/shell/IngamePopup.h"
#include "ui/shell/PopupBaseAnimation.h"

class UIChangeBrick;

class UIPopupChangeBrick : public PopupBaseAnimation, public IngamePopup {
public:
    static constexpr const char* kClassName = "UIPopupChangeBrick";
    static constexpr int kCardCount = 3;

    engine::UiText* m_textTitle = nullptr;
    engine::UiText* m_textExplain = nullptr;
    engine::Node* m_translRootBricks = nullptr;
    engine::UiButton* m_btnGo = nullptr;
    engine::UiButton* m_btnClose = nullptr;
    engine::UiText* m_textGo = nullptr;
    bool m_isFree = false;
    BRICK_TYPE m_selectType = BRICK_TYPE::Cool;  // waiting for its video
    std::vector<UIChangeBrick*> m_arrayBricks;
    std::function<void()> m_onClose;

    void SetData(bool isFree, std::function<void()> onClose);
    // arg 1: free (from the pause popup); 0: each other theme costs a rewarded video.
    void SetRequest(const PopupRequest& request) override;
    void CallbackSelectBrick(BRICK_TYPE type);

    void BindTemplate(engine::UiBinder& bind) override;
    void OnEnable() override;
    void OnDisable() override;
    void AddButtonEvent() override;
    void AndroidBackKey() override;

protected:
    void OnCompleteCloseAnimation() override;

private:
    void SetTranslate();
    void MakeCards();
    void OnClickGo();

    float m_cardSpacing = 200.0f;
};
