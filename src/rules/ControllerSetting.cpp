#include "data/GameTypes.h"
#include "data/Profile.h"
#include "rules/Controller.h"

namespace Controller::Setting {
namespace {
SaveSetting* Settings() { return ProfileInPlay().data.setting.settingData.saveData; }
}  // namespace

void ChangeLanguage() {
    SaveSetting* s = Settings();
    if (!s) return;
    // A stored value outside the list (a damaged save) steps to the first language.
    const bool known = s->language >= 0 && s->language < kLanguageCount;
    s->language = known ? (s->language + 1) % kLanguageCount : 0;
    ProfileInPlay().MarkChanged();
    if (Hooks().setLanguage) Hooks().setLanguage(s->language);
    if (Hooks().setChangeFont) Hooks().setChangeFont(true);
    m_eventChangeLanguage.Invoke();
    if (Hooks().setChangeFont) Hooks().setChangeFont(false);
}

void ChangeBGM() {
    SaveSetting* s = Settings();
    if (!s) return;
    s->EnableBGM = !s->EnableBGM;
    ProfileInPlay().MarkChanged();
    if (Hooks().muteBgm) Hooks().muteBgm(!s->EnableBGM);
    m_eventChangeBGM.Invoke();
}

void ChangeSFX() {
    SaveSetting* s = Settings();
    if (!s) return;
    s->EnableSFX = !s->EnableSFX;
    ProfileInPlay().MarkChanged();
    if (Hooks().muteSfx) Hooks().muteSfx(!s->EnableSFX);
    m_eventChangeSFX.Invoke();
}

void ChangePush() {
    SaveSetting* s = Settings();
    if (!s) return;
    s->EnablePush = !s->EnablePush;
    ProfileInPlay().MarkChanged();
    m_eventChangePush.Invoke();
}

void ChangeColorSafe() {
    SaveSetting* s = Settings();
    if (!s) return;
    s->EnableColorSafe = !s->EnableColorSafe;
    ProfileInPlay().MarkChanged();
    m_eventChangeColorSafe.Invoke();
}

void ChangeLargeNumbers() {
    SaveSetting* s = Settings();
    if (!s) return;
    s->EnableLargeNumbers = !s->EnableLargeNumbers;
    ProfileInPlay().MarkChanged();
    m_eventChangeLargeNumbers.Invoke();
}

bool IsColorSafe() { return Settings() != nullptr && Settings()->EnableColorSafe; }
bool IsLargeNumbers() { return Settings() != nullptr && Settings()->EnableLargeNumbers; }

std::vector<std::uint8_t> SaveCloudData() { return ProfileInPlay().GetCloudSaveData(); }

bool LoadCloudData(const std::vector<std::uint8_t>& bytes, std::string* error) {
    if (!ProfileInPlay().LoadCloud(bytes, error)) return false;
    ProfileInPlay().MarkChanged();
    ProfileInPlay().Build();
    Init();
    return true;
}

}  // namespace Controller::Setting
