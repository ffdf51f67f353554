#include "ui/lobby/UIPopupSetting.h"

#include "data/Data.h"
#include "data/SaveRecords.h"
#include "rules/Controller.h"
#include "services/ShareManager.h"
#include "services/StoreLinks.h"
#include "text/TranslateManager.h"
#include "ui/shell/ShellSound.h"
#include "ui/shell/UIGem.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UIPopupNotice.h"
#include "ui/shell/UITranslate.h"

namespace {

std::string Text(const char* key) { return TranslateManager::Instance().GetTranslateText(key); }

const SaveSetting* Settings() { return Data::Setting::settingData.saveData; }

void SetIcon(engine::UiImage* icon, bool on, const std::string& onSprite, const std::string& offSprite) {
    if (icon != nullptr) icon->sprite = on ? onSprite : offSprite;
}

}  // namespace

void UIPopupSetting::BindTemplate(engine::UiBinder& bind) {
    m_transRootUIGem = bind.Child("GemRoot");
    m_textTitle = bind.Get<engine::UiText>("Panel/Title");
    m_btnClose = bind.Get<engine::UiButton>("Panel/BtnClose");
    m_btnSFX = bind.Get<engine::UiButton>("Panel/SFX");
    m_textSFX = bind.Get<engine::UiText>("Panel/SFX/Text");
    m_imgSFXIcon = bind.Get<engine::UiImage>("Panel/SFX/Icon");
    m_btnBGM = bind.Get<engine::UiButton>("Panel/BGM");
    m_textBGM = bind.Get<engine::UiText>("Panel/BGM/Text");
    m_imgBGMIcon = bind.Get<engine::UiImage>("Panel/BGM/Icon");
    m_btnPush = bind.Get<engine::UiButton>("Panel/Push");
    m_textPush = bind.Get<engine::UiText>("Panel/Push/Text");
    m_imgPushIcon = bind.Get<engine::UiImage>("Panel/Push/Icon");
    m_btnLanguage = bind.Get<engine::UiButton>("Panel/Language");
    m_textLanguage = bind.Get<engine::UiText>("Panel/Language/Text");
    m_btnSave = bind.Get<engine::UiButton>("Panel/Save");
    m_btnLoad = bind.Get<engine::UiButton>("Panel/Load");
    m_btnShare = bind.Get<engine::UiButton>("Panel/Share");
    m_btnReview = bind.Get<engine::UiButton>("Panel/Review");
    m_textLastSaveTime = bind.Get<engine::UiText>("Panel/LastSave");
    m_textVersion = bind.Get<engine::UiText>("Panel/Version");
}

void UIPopupSetting::OnEnable() {
    PopupBaseAnimation::OnEnable();
    m_tokens = {Controller::Setting::m_eventChangeBGM.Subscribe([this] { SetIcons(); }),
                Controller::Setting::m_eventChangeSFX.Subscribe([this] { SetIcons(); }),
                Controller::Setting::m_eventChangeLanguage.Subscribe([this] { SetTexts(); }),
                Controller::Setting::m_eventChangePush.Subscribe([this] { SetIcons(); })};
    if (m_uiGem == nullptr && m_transRootUIGem != nullptr) m_uiGem = UIGem::Create(*m_transRootUIGem);
    if (m_uiGem != nullptr) m_uiGem->SetShopButton(true);
    SetIcons();
    SetTexts();
}

void UIPopupSetting::OnDisable() {
    Controller::Setting::m_eventChangeBGM.Unsubscribe(m_tokens[0]);
    Controller::Setting::m_eventChangeSFX.Unsubscribe(m_tokens[1]);
    Controller::Setting::m_eventChangeLanguage.Unsubscribe(m_tokens[2]);
    Controller::Setting::m_eventChangePush.Unsubscribe(m_tokens[3]);
    PopupBaseAnimation::OnDisable();
}

void UIPopupSetting::SetIcons() {
    const SaveSetting* s = Settings();
    if (s == nullptr) return;
    SetIcon(m_imgSFXIcon, s->EnableSFX, m_spriteEnableSFX, m_spriteDisableSFX);
    SetIcon(m_imgBGMIcon, s->EnableBGM, m_spriteEnableBGM, m_spriteDisableBGM);
    SetIcon(m_imgPushIcon, s->EnablePush, m_spriteEnablePush, m_spriteDisablePush);
}

// The captions are the template's keys; the language button also names the language in use.
void UIPopupSetting::SetTexts() {
    TranslateTexts(*GetNode());
    if (m_textLanguage != nullptr) {
        m_textLanguage->SetText(Text("Normal69") + " : " + Text("Lobby_Language_Name"));
        ApplyLanguageFont(*m_textLanguage);
    }
    // No cloud snapshot is known on this build, so there is no last-save time to show.
    if (m_textLastSaveTime != nullptr) m_textLastSaveTime->GetNode()->SetActive(false);
    if (m_textVersion != nullptr) m_textVersion->SetText(BRICKFALL_VERSION);
}

void UIPopupSetting::AddButtonEvent() {
    AddButton(m_btnClose, [this] {
        PlayButtonSound();
        Close();
    });
    // Effects switch first, so the click is heard only when they were just switched on.
    AddButton(m_btnSFX, [] {
        Controller::Setting::ChangeSFX();
        PlayButtonSound();
    });
    AddButton(m_btnBGM, [] {
        PlayButtonSound();
        Controller::Setting::ChangeBGM();
    });
    AddButton(m_btnPush, [] {
        PlayButtonSound();
        Controller::Setting::ChangePush();
    });
    AddButton(m_btnLanguage, [] {
        PlayButtonSound();
        Controller::Setting::ChangeLanguage();
    });
    AddButton(m_btnShare, [] {
        PlayButtonSound();
        ShareManager::Instance().ShareText("", StoreLinks::kStorePage);
    });
    AddButton(m_btnReview, [] {
        PlayButtonSound();
        StoreLinks::OpenStorePage();
    });
    AddButton(m_btnSave, [this] { OnClickCloud("Normal96"); });
    AddButton(m_btnLoad, [this] { OnClickCloud("Normal97"); });
}

void UIPopupSetting::RemoveButtonEvent() { RemoveButtons(); }

void UIPopupSetting::AndroidBackKey() {
    if (IsOpenComplete()) Close();
}

// The game service is not part of this build: nobody can sign in, so the cloud fails as it would
// without a connection, with its own notice, and nothing is saved or loaded.
void UIPopupSetting::OnClickCloud(const char* failedKey) {
    PlayButtonSound();
    if (auto* notice = UIManager::Instance().OpenPopup<UIPopupNotice>()) {
        notice->SetData(true, Text("Normal99"), Text(failedKey), {}, {}, {}, {});
    }
}
