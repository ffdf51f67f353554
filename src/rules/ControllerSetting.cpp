#include "data/GameTypes.h"
#include "data/Profile.h"
#include "rules/Controller.h"

namespace Controller::Setting {
namespace {
SaveSetting* Settings(Profile& profile) { return profile.data.setting.settingData.saveData; }
}  // namespace

void ChangeLanguage(Profile& profile) {
    const SaveSetting* s = Settings(profile);
    if (!s) return;
    // A stored value outside the list (a damaged save) steps to the first language.
    const bool known = s->language >= 0 && s->language < kLanguageCount;
    ChooseLanguage(profile, known ? (s->language + 1) % kLanguageCount : 0);
}

void ChooseLanguage(Profile& profile, int language) {
    SaveSetting* s = Settings(profile);
    if (!s || language < 0 || language >= kLanguageCount || language == s->language) return;
    s->language = language;
    profile.MarkChanged();
    if (Hooks().setLanguage) Hooks().setLanguage(s->language);
    if (Hooks().setChangeFont) Hooks().setChangeFont(true);
    m_eventChangeLanguage.Invoke();
    if (Hooks().setChangeFont) Hooks().setChangeFont(false);
}

void ChangeBGM(Profile& profile) {
    SaveSetting* s = Settings(profile);
    if (!s) return;
    s->EnableBGM = !s->EnableBGM;
    profile.MarkChanged();
    if (Hooks().muteBgm) Hooks().muteBgm(!s->EnableBGM);
    m_eventChangeBGM.Invoke();
}

void ChangeSFX(Profile& profile) {
    SaveSetting* s = Settings(profile);
    if (!s) return;
    s->EnableSFX = !s->EnableSFX;
    profile.MarkChanged();
    if (Hooks().muteSfx) Hooks().muteSfx(!s->EnableSFX);
    m_eventChangeSFX.Invoke();
}

void ChangePush(Profile& profile) {
    SaveSetting* s = Settings(profile);
    if (!s) return;
    s->EnablePush = !s->EnablePush;
    profile.MarkChanged();
    m_eventChangePush.Invoke();
}

void ChangeColorSafe(Profile& profile) {
    SaveSetting* s = Settings(profile);
    if (!s) return;
    s->EnableColorSafe = !s->EnableColorSafe;
    profile.MarkChanged();
    m_eventChangeColorSafe.Invoke();
}

void ChangeLargeNumbers(Profile& profile) {
    SaveSetting* s = Settings(profile);
    if (!s) return;
    s->EnableLargeNumbers = !s->EnableLargeNumbers;
    profile.MarkChanged();
    m_eventChangeLargeNumbers.Invoke();
}

bool IsColorSafe(Profile& profile) { return Settings(profile) != nullptr && Settings(profile)->EnableColorSafe; }
bool IsLargeNumbers(Profile& profile) { return Settings(profile) != nullptr && Settings(profile)->EnableLargeNumbers; }

std::vector<std::uint8_t> SaveCloudData(Profile& profile) { return profile.GetCloudSaveData(); }

bool LoadCloudData(Profile& profile, const std::vector<std::uint8_t>& bytes, std::string* error) {
    if (!profile.LoadCloud(bytes, error)) return false;
    profile.MarkChanged();
    profile.Build();
    Init(profile);
    return true;
}

}  // namespace Controller::Setting
