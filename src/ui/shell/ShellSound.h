#pragma once
// The click every shell button makes.

#include "audio/SoundManager.h"

inline void PlayButtonSound() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayEffectSound(SoundManager::SOUND_EFFECT_TYPE::Button);
}
