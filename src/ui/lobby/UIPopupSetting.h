#pragma once
// The settings: effects, music, push, colour-safe look and larger numbers switches with their
// icons, the language (its button opens the list of all sixteen), cloud save and load, share,
// review and the build's version. The switches only mirror the saved settings; the rules change them.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "services/IGameService.h"
#include "text/LANGUAGE_TYPE.h"
#include "ui/lobby/LobbyRtl.h"
#include "ui/shell/PopupBaseAnimation.h"

class UIGem;

class UIPopupSetting : public PopupBaseAnimation {
public:
    static constexpr const char* kClassName = "UIPopupSetting";

    engine::Node* m_transRootUIGem = nullptr;
    UIGem* m_uiGem = nullptr;
    engine::UiText* m_textTitle = nullptr;
    engine::Node* m_rectTitlePoint = nullptr;  // the mark at the title's left end
    engine::UiButton* m_btnClose = nullptr;
    engine::UiButton* m_btnSFX = nullptr;
    engine::UiText* m_textSFX = nullptr;
    engine::UiImage* m_imgSFXIcon = nullptr;
    engine::UiButton* m_btnBGM = nullptr;
    engine::UiText* m_textBGM = nullptr;
    engine::UiImage* m_imgBGMIcon = nullptr;
    engine::UiButton* m_btnPush = nullptr;
    engine::UiText* m_textPush = nullptr;
    engine::UiImage* m_imgPushIcon = nullptr;
    engine::UiButton* m_btnColorSafe = nullptr;
    engine::UiImage* m_imgColorSafeIcon = nullptr;
    engine::UiButton* m_btnLargeNumbers = nullptr;
    engine::UiImage* m_imgLargeNumbersIcon = nullptr;
    std::string m_spriteEnableSFX = "ui/toggle_on";
    std::string m_spriteDisableSFX = "ui/toggle_off";
    std::string m_spriteEnableBGM = "ui/toggle_on";
    std::string m_spriteDisableBGM = "ui/toggle_off";
    std::string m_spriteEnablePush = "ui/toggle_on";
    std::string m_spriteDisablePush = "ui/toggle_off";
    engine::UiButton* m_btnShare = nullptr;
    engine::UiButton* m_btnLanguage = nullptr;
    engine::UiText* m_textLanguage = nullptr;
    engine::UiButton* m_btnReview = nullptr;
    engine::UiButton* m_btnSave = nullptr;
    engine::UiText* m_textSave = nullptr;
    engine::UiButton* m_btnLoad = nullptr;
    engine::UiText* m_textLoad = nullptr;
    engine::UiText* m_textShare = nullptr;
    engine::UiText* m_textReview = nullptr;
    engine::UiText* m_textLastSaveTime = nullptr;
    engine::UiText* m_textVersion = nullptr;

    void BindTemplate(engine::UiBinder& bind) override;
    void OnEnable() override;
    void OnDisable() override;
    void AddButtonEvent() override;
    void AndroidBackKey() override;

    void OnClickSave();
    void OnClickLoad();
    // The last-save line for `valid`: shown with its time when a cloud snapshot is known.
    void SetLastSave(const SaveDataValid& valid);
    // Raised once a cloud snapshot has replaced the progress, before the lobby is opened again:
    // screens that keep records of the old progress let go of them here.
    static engine::Event& ProgressReplacedEvent();
    // A cloud time as the line shows it in `language`: "12/23/2026, 8:41 PM", "23.12.2026, 20:41".
    static std::string SaveTimeText(const DateTime& time, LANGUAGE_TYPE language);

private:
    void SetIcons();
    void SetTexts();
    void SaveCloud();
    void AskLoad();
    void OnLoadResult(bool ok, const std::vector<std::uint8_t>& bytes);
    static void Notice(const std::string& contents);

    int m_saveFileToken = 0;
    LobbyRtl::Mirror m_mirror;  // the switch rows: caption and switch change sides
};
