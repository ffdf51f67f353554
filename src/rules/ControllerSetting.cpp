#include "data/Data.h"
#include "data/GameTypes.h"
#include "data/Save.h"
#include "rules/Controller.h"

namespace Controller::Setting {
namespace {
SaveSetting* Settings() { return Data::Setting::settingData.saveData; }
}  // namespace

void ChangeLanguage() {
    const SaveSetting* s = Settings();
    if (!s) return;
    // A stored value outside the list (a damaged save) steps to the first language.
    const bool known = s->language >= 0 && s->language < kLanguageCount;
    ChooseLanguage(known ? (s->language + 1) % kLanguageCount : 0);
}

void ChooseLanguage(int language) {
    SaveSetting* s = Settings();
    if (!s || language < 0 || language >= kLanguageCount || language == s->language) return;
    s->language = language;
    Save::MarkChanged();
    if (Hooks().setLanguage) Hooks().setLanguage(s->language);
    if (Hooks().setChangeFont) Hooks().setChangeFont(true);
    m_eventChangeLanguage.Invoke();
    if (Hooks().setChangeFont) Hooks().setChangeFont(false);
}

void ChangeBGM() {
    SaveSetting* s = Settings();
    if (!s) return;
    s->EnableBGM = !s->EnableBGM;
    Save::MarkChanged();
    if (Hooks().muteBgm) Hooks().muteBgm(!s->EnableBGM);
    m_eventChangeBGM.Invoke();
}

void ChangeSFX() {
    SaveSetting* s = Settings();
    if (!s) return;
    s->EnableSFX = !s->EnableSFX;
    Save::MarkChanged();
    if (Hooks().muteSfx) Hooks().muteSfx(!s->EnableSFX);
    m_eventChangeSFX.Invoke();
}

void ChangePush() {
    SaveSetting* s = Settings();
    if (!s) return;
    s->EnablePush = !s->EnablePush;
    Save::MarkChanged();
    m_eventChangePush.Invoke();
}

void ChangeColorSafe() {
    SaveSetting* s = Settings();
    if (!s) return;
    s->EnableColorSafe = !s->EnableColorSafe;
    Save::MarkChanged();
    m_eventChangeColorSafe.Invoke();
}

void ChangeLargeNumbers() {
    SaveSetting* s = Settings();
    if (!s) return;
    s->EnableLargeNumbers = !s->EnableLargeNumbers;
    Save::MarkChanged();
    m_eventChangeLargeNumbers.Invoke();
}

bool IsColorSafe() { return Settings() != nullptr && Settings()->EnableColorSafe; }
bool IsLargeNumbers() { return Settings() != nullptr && Settings()->EnableLargeNumbers; }

std::vector<std::uint8_t> SaveCloudData() { return Save::GetCloudSaveData(); }

bool LoadCloudData(const std::vector<std::uint8_t>& bytes, std::string* error) {
    if (!Save::LoadCloud(bytes, error)) return false;
    Save::MarkChanged();
    Data::LoadData();
    Init();
    return true;
}

}  // namespace Controller::Setting
