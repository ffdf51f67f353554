#include "ui/ingame/end/UIPopupPause.h"

#include "data/Profile.h"
#include "data/SaveRecords.h"
#include "game/level/IngameData.h"
#include "rules/Controller.h"
#include "ui/ingame/end/EndPopupParts.h"
#include "ui/shell/IngamePopupRoutes.h"
#include "ui/shell/ShellSound.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UIPopupNotice.h"
#include "ui/shell/UITranslate.h"

using namespace EndPopupParts;

void UIPopupPause::SetRequest(const PopupRequest& request) { m_request = request; }

void UIPopupPause::BindTemplate(engine::UiBinder& bind) {
    m_textTitle = bind.Get<engine::UiText>("Panel/Title");
    m_btnClose = bind.Get<engine::UiButton>("Panel/BtnClose");
    m_btnBGM = bind.Get<engine::UiButton>("Panel/BGM");
    m_textBGM = bind.Get<engine::UiText>("Panel/BGM/Text");
    m_imgBGM = bind.Get<engine::UiImage>("Panel/BGM/Icon");
    m_btnSFX = bind.Get<engine::UiButton>("Panel/SFX");
    m_textSFX = bind.Get<engine::UiText>("Panel/SFX/Text");
    m_imgSFX = bind.Get<engine::UiImage>("Panel/SFX/Icon");
    m_btnPalette = bind.Get<engine::UiButton>("Panel/Palette");
    m_textPalette = bind.Get<engine::UiText>("Panel/Palette/Text");
    m_btnRestart = bind.Get<engine::UiButton>("Panel/Restart");
    m_btnLobby = bind.Get<engine::UiButton>("Panel/Lobby");
    m_btnContinue = bind.Get<engine::UiButton>("Panel/Continue");
    m_textContinue = bind.Get<engine::UiText>("Panel/Continue/Text");
}

void UIPopupPause::OnEnable() {
    PopupBaseAnimation::OnEnable();
    m_closeType = CLOSE_TYPE::CONTINUE;
    Listen(Controller::Setting::m_eventChangeLanguage, [this] { SetTexts(); });
    Listen(Controller::Setting::m_eventChangeBGM, [this] { SetIcons(); });
    Listen(Controller::Setting::m_eventChangeSFX, [this] { SetIcons(); });
    SetTexts();
    SetIcons();
    StartSequence(StopTimeNextFrame());
}

void UIPopupPause::OnDisable() { PopupBaseAnimation::OnDisable(); }

// A frame late, so the frame that opened the pause still finishes with the game running.
engine::Sequence UIPopupPause::StopTimeNextFrame() {
    co_await engine::NextFrame();
    PauseGame();
}

void UIPopupPause::SetTexts() {
    TranslateTexts(*GetNode());
    SetText(m_textTitle, Text("Normal02"));
    SetText(m_textSFX, Text("Normal04"));
    SetText(m_textBGM, Text("Normal03"));
    SetText(m_textPalette, Text("Normal114"));
    SetText(m_textContinue, Text("Normal07"));
}

void UIPopupPause::SetIcons() {
    const SaveSetting* s = PlayerProfile().data.setting.settingData.saveData;
    if (s == nullptr) return;
    if (m_imgBGM != nullptr) m_imgBGM->sprite = s->EnableBGM ? m_spriteEnable : m_spriteDisable;
    if (m_imgSFX != nullptr) m_imgSFX->sprite = s->EnableSFX ? m_spriteEnable : m_spriteDisable;
}

void UIPopupPause::AddButtonEvent() {
    AddButton(m_btnClose, [this] { CloseAs(CLOSE_TYPE::CONTINUE); });
    AddButton(m_btnContinue, [this] { CloseAs(CLOSE_TYPE::CONTINUE); });
    AddButton(m_btnBGM, [this] {
        PlayButtonSound();
        Controller::Setting::ChangeBGM(PlayerProfile());
    });
    // Effects switch first, so the click is heard only when they were just switched on.
    AddButton(m_btnSFX, [this] {
        Controller::Setting::ChangeSFX(PlayerProfile());
        PlayButtonSound();
    });
    AddButton(m_btnPalette, [] {
        PlayButtonSound();
        IngamePopupRoutes::Open(PopupRequest{"ChangeBrick", 1});
    });
    AddButton(m_btnRestart, [this] { CloseAs(CLOSE_TYPE::RETRY); });
    AddButton(m_btnLobby, [this] {
        PlayButtonSound();
        m_closeType = CLOSE_TYPE::LOBBY;
        AskLobby();
    });
}

void UIPopupPause::AndroidBackKey() {
    if (IsOpenComplete()) CloseAs(CLOSE_TYPE::CONTINUE);
}

void UIPopupPause::CloseAs(CLOSE_TYPE type) {
    PlayButtonSound();
    m_closeType = type;
    Close();
}

// The question's buttons trade captions: "Yes" sits where the notice answers no, and that answer
// leaves; the other only closes the question and the pause stays.
void UIPopupPause::AskLobby() {
    auto* notice = UIManager::Instance().OpenPopup<UIPopupNotice>();
    if (notice == nullptr) return;
    const auto leave = [this] {
        m_closeType = CLOSE_TYPE::LOBBY;
        Close();
    };
    notice->SetData(false, Text("Normal99"), Text("Normal162"), {}, leave, {}, {}, Text("Normal12"), Text("Normal11"));
}

void UIPopupPause::OnCompleteCloseAnimation() {
    const CLOSE_TYPE type = m_closeType;
    auto onClose = std::exchange(m_request.onClose, {});
    const int level = Data::Play().level;
    PopupBaseAnimation::OnCompleteCloseAnimation();
    if (type != CLOSE_TYPE::CONTINUE) {
        ReleaseGame();
        if (type == CLOSE_TYPE::LOBBY) {
            OpenLobby(/*fromResult=*/false);
        } else {
            OpenLevel(level);
        }
    }
    if (onClose) onClose();
}
