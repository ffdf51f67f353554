#pragma once
// The pause: the game's time stands still from the frame after it opens until it hides. Music and
// effect switches, the brick palette (free from here), a restart, and the lobby after a question.
// Closing with restart or lobby releases the game and leaves the scene once the popup is gone.

#include <array>
#include <string>

#include "engine/core/Event.h"
#include "engine/sequence/Sequence.h"
#include "ui/shell/IngamePopup.h"
#include "ui/shell/PopupBaseAnimation.h"

class UIPopupPause : public PopupBaseAnimation, public IngamePopup {
public:
    static constexpr const char* kClassName = "UIPopupPause";
    enum class CLOSE_TYPE { LOBBY = 0, RETRY = 1, CONTINUE = 2 };

    CLOSE_TYPE m_closeType = CLOSE_TYPE::CONTINUE;
    engine::UiText* m_textTitle = nullptr;
    engine::UiText* m_textBGM = nullptr;
    engine::UiText* m_textSFX = nullptr;
    engine::UiText* m_textPalette = nullptr;
    engine::UiText* m_textContinue = nullptr;
    engine::UiImage* m_imgBGM = nullptr;
    engine::UiImage* m_imgSFX = nullptr;
    std::string m_spriteEnable = "ui/toggle_on";
    std::string m_spriteDisable = "ui/toggle_off";
    engine::UiButton* m_btnClose = nullptr;
    engine::UiButton* m_btnContinue = nullptr;
    engine::UiButton* m_btnBGM = nullptr;
    engine::UiButton* m_btnSFX = nullptr;
    engine::UiButton* m_btnPalette = nullptr;
    engine::UiButton* m_btnLobby = nullptr;
    engine::UiButton* m_btnRestart = nullptr;

    void SetRequest(const PopupRequest& request) override;
    void BindTemplate(engine::UiBinder& bind) override;
    void OnEnable() override;
    void OnDisable() override;
    void AddButtonEvent() override;
    void AndroidBackKey() override;

protected:
    void OnCompleteCloseAnimation() override;

private:
    void SetTexts();
    void SetIcons();
    void CloseAs(CLOSE_TYPE type);
    void AskLobby();
    engine::Sequence StopTimeNextFrame();

    PopupRequest m_request{"Pause"};
};
