#include "ui/shell/TermConsent.h"

#include "audio/SoundManager.h"
#include "engine/prefs/Prefs.h"
#include "ui/shell/ShellRoutes.h"

namespace TermConsent {

void PlayButton() { SoundManager::Instance()->PlayEffectSound(SoundManager::SOUND_EFFECT_TYPE::Button); }

void AcceptAndGoOn(const std::string& prefKey) {
    engine::Prefs::Get().SetInt(prefKey, 1);
    // An answer the player gave is not asked again, even if the app is killed in the lobby.
    engine::Prefs::Get().Flush();
    ShellRoutes::SetScene("SceneLobby");
}

}  // namespace TermConsent
