#include "ui/shell/UiParts.h"

#include "data/Profile.h"
#include "text/LocaleFormat.h"
#include "text/TranslateManager.h"
#include "ui/shell/UITranslate.h"

namespace UiParts {

std::string Text(const char* key) { return TranslateManager::Instance().GetTranslateText(key); }

std::string Count(long long value) { return FormatCount(value, TranslateManager::Instance().Current()); }

void SetText(engine::UiText* text, const std::string& value) {
    if (text == nullptr) return;
    text->SetText(value);
    ApplyLanguageFont(*text);
}

void SetActive(engine::Node* node, bool active) {
    if (node != nullptr) node->SetActive(active);
}

void PlayEffect(SoundManager::SOUND_EFFECT_TYPE type) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayEffectSound(type);
}

void SetActive(engine::UiButton* button, bool active) {
    if (button != nullptr) button->GetNode()->SetActive(active);
}

int Gems(const Profile& profile) {
    const SaveUserData* user = profile.data.user.userData.saveData;
    return user != nullptr ? user->gem : 0;
}

}  // namespace UiParts
