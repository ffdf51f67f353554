#pragma once
// A popup that opens and closes with its template's clips "PopupOpen", "PopupOpenComplete" and
// "PopupClose", on real time so it works while the game is paused. Its buttons work only between
// the end of the opening clip and the start of the closing one.

#include "engine/ui/UiAnimation.h"
#include "ui/shell/PopupBase.h"

class PopupBaseAnimation : public PopupBase {
public:
    enum class POPUP_ANIMATION_STATE {
        OPEN_PLAYING_ANIMATION = 0,
        OPEN_COMPLETE = 1,
        CLOSE_PLAYING_ANIMATION = 2,
        CLOSE_COMPLETE = 3,
    };

    engine::UiAnimator* m_anim = nullptr;
    POPUP_ANIMATION_STATE popupState = POPUP_ANIMATION_STATE::CLOSE_COMPLETE;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Starts the closing clip; its end closes the popup through the manager.
    virtual void Close();
    // The usual back key: close, once the popup has finished opening.
    void AndroidBackKey() override;

    bool IsOpenComplete() const { return popupState == POPUP_ANIMATION_STATE::OPEN_COMPLETE; }

protected:
    virtual void OnCompleteOpenAnimation();
    // Subclasses that act after closing call this first, then act.
    virtual void OnCompleteCloseAnimation();

private:
    void OnClipEvent(const std::string& name);
    void PlayOrSkip(const char* clip);
};
