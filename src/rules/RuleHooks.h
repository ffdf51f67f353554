#pragma once
// What the rules ask of parts that live elsewhere (sound, text, analytics, game service, the game
// in progress). Every hook may stay empty: the rules still work and simply skip the call.

#include <functional>
#include <string>

// The figures of a finished game that the clear rule reads.
struct LevelResult {
    int level = 0;
    int score = 0;
    int secondStarScore = 0;
    int maxStarScore = 0;
};

struct RuleHooks {
    std::function<void(bool mute)> muteSfx;  // the sound manager's effects mute flag
    std::function<void(bool mute)> muteBgm;
    std::function<void(int language)> setLanguage;     // TranslateManager::SetLanguageData
    std::function<void(bool changing)> setChangeFont;  // the translation manager's font-change flag
    std::function<void(int itemType, int count)> analyticsItemGet;
    std::function<void(int itemType, int count)> analyticsItemUse;
    std::function<void(const std::string& id)> reportAchievement;  // game service
    // The game in progress (Data::Play()), read by ClearLevel() and SetEnableAdsSplash(bool).
    std::function<LevelResult()> currentGame;
    // The development editor shows the terms on every run until accepted.
    bool isEditor = false;
};

namespace Controller {
RuleHooks& Hooks();
}
