#pragma once
// The settings: effects, music and push switches with their icons, the language stepping through
// all sixteen (every open screen re-translates at once), cloud save and load, share, review and
// the build's version. The switches only mirror the saved settings; the rules change them.

#include <array>
#include <string>

#include "engine/core/Event.h"
#include "ui/shell/PopupBaseAnimation.h"

class UIGem;

class UIPopupSetting : public PopupBaseAnimation {
public:
    static constexpr const char* kClassName = "UIPopupSetting";

    engine::Node* m_transRootUIGem = nullptr;
    UIGem* m_uiGem = nullptr;
    engine::UiText* m_textTitle = nullptr;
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
    engine::UiButton* m_btnLoad = nullptr;
    engine::UiText* m_textLastSaveTime = nullptr;
    engine::UiText* m_textVersion = nullptr;

    void BindTemplate(engine::UiBinder& bind) override;
    void OnEnable() override;
    void OnDisable() override;
    void AddButtonEvent() override;
    void RemoveButtonEvent() override;
    void AndroidBackKey() override;

private:
    void SetIcons();
    void SetTexts();
    void OnClickCloud(const char* failedKey);

    std::array<engine::Event::Token, 4> m_tokens{};
};
