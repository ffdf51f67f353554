#include "ui/lobby/UIPopupSetting.h"

#include "data/Profile.h"
#include "data/SaveRecords.h"
#include "rules/Controller.h"
#include "services/GameServiceManager.h"
#include "services/ShareManager.h"
#include "services/StoreLinks.h"
#include "text/LocaleFormat.h"
#include "text/TranslateManager.h"
#include "ui/lobby/BuildInfo.h"
#include "ui/lobby/SceneLobby.h"
#include "ui/lobby/UIPopupLanguage.h"
#include "ui/shell/ShellRoutes.h"
#include "ui/shell/ShellSound.h"
#include "ui/shell/UIGem.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UIPopupNotice.h"
#include "ui/shell/UITranslate.h"
#include "ui/shell/UiParts.h"

namespace {

using UiParts::Text;

const SaveSetting* Settings(Profile& profile) { return profile.data.setting.settingData.saveData; }

void SetIcon(engine::UiImage* icon, bool on, const std::string& onSprite, const std::string& offSprite) {
    if (icon != nullptr) icon->sprite = on ? onSprite : offSprite;
}

}  // namespace

void UIPopupSetting::BindTemplate(engine::UiBinder& bind) {
    m_transRootUIGem = bind.Child("GemRoot");
    m_textTitle = bind.Get<engine::UiText>("Panel/Title");
    m_rectTitlePoint = bind.Child("Panel/Title/TitlePoint");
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
    m_btnColorSafe = bind.Get<engine::UiButton>("Panel/ColorSafe");
    m_imgColorSafeIcon = bind.Get<engine::UiImage>("Panel/ColorSafe/Icon");
    m_btnLargeNumbers = bind.Get<engine::UiButton>("Panel/LargeNumbers");
    m_imgLargeNumbersIcon = bind.Get<engine::UiImage>("Panel/LargeNumbers/Icon");
    m_btnLanguage = bind.Get<engine::UiButton>("Panel/Language");
    m_textLanguage = bind.Get<engine::UiText>("Panel/Language/Text");
    m_btnSave = bind.Get<engine::UiButton>("Panel/Save");
    m_textSave = bind.Get<engine::UiText>("Panel/Save/Text");
    m_btnLoad = bind.Get<engine::UiButton>("Panel/Load");
    m_textLoad = bind.Get<engine::UiText>("Panel/Load/Text");
    m_btnShare = bind.Get<engine::UiButton>("Panel/Share");
    m_textShare = bind.Get<engine::UiText>("Panel/Share/Text");
    m_btnReview = bind.Get<engine::UiButton>("Panel/Review");
    m_textReview = bind.Get<engine::UiText>("Panel/Review/Text");
    m_textLastSaveTime = bind.Get<engine::UiText>("Panel/LastSave");
    m_textVersion = bind.Get<engine::UiText>("Panel/Version");
    for (engine::UiButton* row : {m_btnSFX, m_btnBGM, m_btnPush, m_btnColorSafe, m_btnLargeNumbers}) {
        if (row != nullptr) m_mirror.AddChildren(row->GetNode(), {"Text", "Icon"});
    }
}

void UIPopupSetting::OnEnable() {
    PopupBaseAnimation::OnEnable();
    Listen(Controller::Setting::m_eventChangeBGM, [this] { SetIcons(); });
    Listen(Controller::Setting::m_eventChangeSFX, [this] { SetIcons(); });
    Listen(Controller::Setting::m_eventChangeLanguage, [this] { SetTexts(); });
    Listen(Controller::Setting::m_eventChangePush, [this] { SetIcons(); });
    Listen(Controller::Setting::m_eventChangeColorSafe, [this] { SetIcons(); });
    Listen(Controller::Setting::m_eventChangeLargeNumbers, [this] { SetIcons(); });
    m_saveFileToken =
        GameServiceManager::Instance().AddEventChangeSaveFile([this](SaveDataValid valid) { SetLastSave(valid); });
    if (m_uiGem == nullptr && m_transRootUIGem != nullptr) m_uiGem = UIGem::Create(*m_transRootUIGem);
    if (m_uiGem != nullptr) m_uiGem->SetShopButton(true);
    SetIcons();
    SetTexts();
}

void UIPopupSetting::OnDisable() {
    GameServiceManager::Instance().RemoveEventChangeSaveFile(m_saveFileToken);
    PopupBaseAnimation::OnDisable();
}

void UIPopupSetting::SetIcons() {
    const SaveSetting* s = Settings(PlayerProfile());
    if (s == nullptr) return;
    SetIcon(m_imgSFXIcon, s->EnableSFX, m_spriteEnableSFX, m_spriteDisableSFX);
    SetIcon(m_imgBGMIcon, s->EnableBGM, m_spriteEnableBGM, m_spriteDisableBGM);
    SetIcon(m_imgPushIcon, s->EnablePush, m_spriteEnablePush, m_spriteDisablePush);
    SetIcon(m_imgColorSafeIcon, Controller::Setting::IsColorSafe(PlayerProfile()), m_spriteEnablePush,
            m_spriteDisablePush);
    SetIcon(m_imgLargeNumbersIcon, Controller::Setting::IsLargeNumbers(PlayerProfile()), m_spriteEnablePush,
            m_spriteDisablePush);
}

// The captions are the template's keys; the language button also names the language in use.
void UIPopupSetting::SetTexts() {
    TranslateTexts(*GetNode());
    m_mirror.Apply(LobbyRtl::IsRightToLeft());
    if (m_textLanguage != nullptr) {
        m_textLanguage->SetText(UiParts::Label(Text("Normal69"), Text("Lobby_Language_Name")));
        ApplyLanguageFont(*m_textLanguage);
    }
    SetLastSave(GameServiceManager::Instance().GetSaveDataValid());
    if (m_textVersion != nullptr) m_textVersion->SetText(BuildInfo::Load().VersionLine(BuildInfo::PlatformName()));
    StartSequence(UiParts::PlaceTitlePoint(GetNode(), m_textTitle, m_rectTitlePoint));
}

std::string UIPopupSetting::SaveTimeText(const DateTime& time, LANGUAGE_TYPE language) {
    // "2026-12-23T20:41:..." is the time as it was on the device's clock when saved.
    const std::string text = time.ToText();
    const auto field = [&text](std::size_t at, std::size_t n) { return std::atoi(text.substr(at, n).c_str()); };
    if (text.size() < 16) return text;
    return FormatDateTime(field(0, 4), field(5, 2), field(8, 2), field(11, 2), field(14, 2), language);
}

void UIPopupSetting::SetLastSave(const SaveDataValid& valid) {
    if (m_textLastSaveTime == nullptr) return;
    m_textLastSaveTime->GetNode()->SetActive(valid.isValid);
    if (!valid.isValid) return;
    const std::string when = SaveTimeText(valid.dateTime, TranslateManager::Instance().Current());
    // The language's own form already carries the marks its reading order needs (Arabic's).
    m_textLastSaveTime->SetText(UiParts::Label(Text("Normal89"), when));
    ApplyLanguageFont(*m_textLastSaveTime);
}

void UIPopupSetting::AddButtonEvent() {
    AddButton(m_btnClose, [this] {
        PlayButtonSound();
        Close();
    });
    // Effects switch first, so the click is heard only when they were just switched on.
    AddButton(m_btnSFX, [this] {
        Controller::Setting::ChangeSFX(PlayerProfile());
        PlayButtonSound();
    });
    AddButton(m_btnBGM, [this] {
        PlayButtonSound();
        Controller::Setting::ChangeBGM(PlayerProfile());
    });
    AddButton(m_btnPush, [this] {
        PlayButtonSound();
        Controller::Setting::ChangePush(PlayerProfile());
    });
    AddButton(m_btnColorSafe, [this] {
        PlayButtonSound();
        Controller::Setting::ChangeColorSafe(PlayerProfile());
    });
    AddButton(m_btnLargeNumbers, [this] {
        PlayButtonSound();
        Controller::Setting::ChangeLargeNumbers(PlayerProfile());
    });
    AddButton(m_btnLanguage, [this] {
        PlayButtonSound();
        UIManager::Instance().OpenPopup<UIPopupLanguage>();
    });
    AddButton(m_btnShare, [] {
        PlayButtonSound();
        ShareManager::Instance().ShareText("", StoreLinks::kStorePage);
    });
    AddButton(m_btnReview, [] {
        PlayButtonSound();
        StoreLinks::OpenStorePage();
    });
    AddButton(m_btnSave, [this] { OnClickSave(); });
    AddButton(m_btnLoad, [this] { OnClickLoad(); });
}

void UIPopupSetting::AndroidBackKey() {
    if (IsOpenComplete()) Close();
}

engine::Event& UIPopupSetting::ProgressReplacedEvent() {
    static engine::Event event;
    return event;
}

void UIPopupSetting::Notice(const std::string& contents) {
    if (auto* notice = UIManager::Instance().OpenPopup<UIPopupNotice>()) {
        notice->SetData(true, Text("Normal99"), contents, {}, {}, {}, {});
    }
}

// A sign-in that fails ends the save or the load without a word, as the player chose to stay out.
void UIPopupSetting::OnClickSave() {
    PlayButtonSound();
    GameServiceManager& service = GameServiceManager::Instance();
    if (!service.IsLogin()) {
        service.Login({}, [this] {
            if (GameServiceManager::Instance().IsLogin()) SaveCloud();
        });
        return;
    }
    if (!service.GetSaveDataValid().isValid) {
        SaveCloud();
        return;
    }
    if (auto* notice = UIManager::Instance().OpenPopup<UIPopupNotice>()) {
        notice->SetData(false, Text("Normal99"), Text("Normal95"), [this] { SaveCloud(); }, {}, {}, {});
    }
}

void UIPopupSetting::SaveCloud() {
    GameServiceManager::Instance().SaveData(Controller::Setting::SaveCloudData(PlayerProfile()),
                                            [](bool ok) { Notice(Text(ok ? "Normal90" : "Normal96")); });
}

void UIPopupSetting::OnClickLoad() {
    PlayButtonSound();
    GameServiceManager& service = GameServiceManager::Instance();
    if (!service.IsLogin()) {
        service.Login({}, [this] {
            if (GameServiceManager::Instance().IsLogin()) AskLoad();
        });
        return;
    }
    AskLoad();
}

void UIPopupSetting::AskLoad() {
    if (!GameServiceManager::Instance().GetSaveDataValid().isValid) {
        Notice(Text("Normal91"));
        return;
    }
    auto* notice = UIManager::Instance().OpenPopup<UIPopupNotice>();
    if (notice == nullptr) return;
    const auto load = [this] {
        GameServiceManager::Instance().LoadData(
            [this](bool ok, IGameService::Bytes bytes) { OnLoadResult(ok, bytes); });
    };
    notice->SetData(false, Text("Normal99"), Text("Normal92") + "\n" + Text("Normal93"), load, {}, {}, {});
}

// The cloud's bytes come from outside: they are applied, or refused whole, before the player is
// told the load worked, so a damaged snapshot (or one from a newer version) is a failed load that
// leaves the progress on this device as it was.
void UIPopupSetting::OnLoadResult(bool ok, const std::vector<std::uint8_t>& bytes) {
    std::string why;
    if (!ok || !Controller::Setting::LoadCloudData(PlayerProfile(), bytes, &why)) {
        Notice(Text("Normal97"));
        return;
    }
    ProgressReplacedEvent().Invoke();
    auto* notice = UIManager::Instance().OpenPopup<UIPopupNotice>();
    const auto reopen = [] {
        UIManager::Instance().CloseAllPopup();
        ShellRoutes::SetScene(SceneLobby::kSceneName);
    };
    // The progress is already the cloud's: closing the notice any way opens the lobby anew.
    if (notice != nullptr) {
        notice->SetData(true, Text("Normal99"), Text("Normal94"), {}, {}, reopen, reopen);
    } else {
        reopen();
    }
}
