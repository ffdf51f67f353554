#pragma once
// The meta-game and sound calls one game makes, as hooks the integrator binds to the rules,
// the saved data and the sound manager. Defaults are harmless, so the game runs without them.

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "game/content/GameTypes.h"

struct FreeItemRow {
    ITEM_TYPE type = ITEM_TYPE::REDUCE_HP;
    int count = 0;
};

// One popup the game asks for. The dimming values are the popup manager's; `onClose` runs once
// the popup has finished closing (the open-ball chain and the gift repeat hang on it).
struct PopupRequest {
    PopupRequest(std::string requestName, int requestArg = 0, float dimAlpha = 0.9f, bool blocksTouch = true,
                 bool sortsDim = true)
        : name(std::move(requestName)),
          arg(requestArg),
          backAlpha(dimAlpha),
          isBackRaycastTarget(blocksTouch),
          isBackSort(sortsDim) {}

    std::string name;  // "Continue", "Result", "OpenBall", ... (see IngameMeta::openPopup)
    int arg = 0;       // an item type, a ball index, a combo or a count, by popup
    float backAlpha = 0.9f;
    bool isBackRaycastTarget = true;
    bool isBackSort = true;
    std::function<void()> onClose;
};

struct IngameMeta {
    // Rules and saved data
    std::function<void()> clearLevel = [] {};                                // Controller::Level::ClearLevel
    std::function<void(bool)> setEnableAdsSplash = [](bool) {};              // Controller::Level::SetEnableAdsSplash
    std::function<bool(int)> isLevelFirstClear = [](int) { return false; };  // level's saved state is OPEN
    std::function<std::optional<FreeItemRow>(int)> freeItemOfLevel = [](int) { return std::optional<FreeItemRow>{}; };
    std::function<void(int)> addGem = [](int) {};                           // Controller::User::AddGem
    std::function<int(ITEM_TYPE)> itemCount = [](ITEM_TYPE) { return 0; };  // inventory
    std::function<void(ITEM_TYPE, int)> useItem = [](ITEM_TYPE, int) {};    // Controller::Item::UseItem
    std::function<void()> countSplashUse = [] {};                           // achievements
    std::function<int()> lastLevel = [] { return ConstData::levelCount; };  // level number of the last level row
    std::function<BRICK_TYPE()> brickPalette = [] { return BRICK_TYPE::Cool; };
    std::function<void(BRICK_TYPE)> saveBrickPalette = [](BRICK_TYPE) {};
    // The colour-blind-safe look (a glyph per brick colour, stronger labels and guide) and the
    // larger brick labels; a change raises Controller::Ingame::m_eventChangeBrick.
    std::function<bool()> colorSafe = [] { return false; };
    std::function<bool()> largeNumbers = [] { return false; };
    std::function<bool()> splashTutorialShown = [] { return true; };
    std::function<void()> markSplashTutorialShown = [] {};
    // The level's map is missing or invalid: the game cannot start (the scene should leave).
    std::function<void(int)> levelRefused = [](int) {};
    // Newly opened ball skins to show before the result, front first; taking one removes it.
    std::function<std::optional<int>()> takeOpenedBall = [] { return std::optional<int>{}; };

    // Screens and popups (by name: "Continue", "Result", "OpenBall", "ItemShop", "ItemTutorial",
    // "SplashTutorial", "FocusTutorial", "Exclamation", "ReduceHp", "Gift"); ui/ingame routes them.
    std::function<void(const PopupRequest&)> openPopup = [](const PopupRequest&) {};
    std::function<void(const std::string&)> closePopup = [](const std::string&) {};
    // Analytics: "level_start", "level_fail", "level_complete" with the level number.
    std::function<void(const std::string&, int)> analytics = [](const std::string&, int) {};

    // Sound: effect names as the sound table spells them ("Boom", "BuffTouch", "BrickImpact", ...).
    std::function<void(const std::string&)> playEffect = [](const std::string&) {};
    std::function<void()> playIngameBgm = [] {};
    std::function<void(float)> setBgmVolume = [](float) {};

    // The window's film of the game just played: whether the result may offer to watch its last
    // shot again, and watching it (the result has closed; it opens again, as it was, after the film).
    std::function<bool()> canWatchLastShot = [] { return false; };
    std::function<void()> watchLastShot = [] {};

    // Opens a fresh game scene of `level` (the shell's scene change); empty rebuilds the scene here.
    std::function<void(int)> openLevel;

    // The one instance the game uses; the integrator assigns its members at start-up.
    static IngameMeta& Get() {
        static IngameMeta meta;
        return meta;
    }
};
