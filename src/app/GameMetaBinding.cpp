#include "app/GameMetaBinding.h"

#include <cmath>
#include <string>

#include "audio/SoundManager.h"
#include "data/Profile.h"
#include "engine/scene/SceneManager.h"
#include "game/balls/BallLook.h"
#include "game/level/IngameData.h"
#include "game/level/IngameMeta.h"
#include "game/scene/GameScene.h"
#include "rules/Controller.h"
#include "rules/RuleHooks.h"
#include "services/AnalyticsManager.h"

namespace brickfall {
namespace {

using Effect = SoundManager::SOUND_EFFECT_TYPE;

bool g_forceColorSafe = false;
bool g_forceLargeNumbers = false;

bool EffectByName(const std::string& name, Effect* out) {
    for (int i = 0; i < SoundManager::kEffectCount; ++i) {
        const auto type = static_cast<Effect>(i);
        if (name == SoundManager::EffectName(type)) {
            *out = type;
            return true;
        }
    }
    return false;
}

// The game's level events by the names the game scene gives them.
void SendLevelEvent(const std::string& name, int level) {
    static const std::pair<const char*, void (AnalyticsManager::*)(int)> events[] = {
        {"level_start", &AnalyticsManager::LevelStart},
        {"level_complete", &AnalyticsManager::LevelComplete},
        {"level_fail", &AnalyticsManager::LevelFail},
    };
    for (const auto& [event, send] : events) {
        if (name == event) (AnalyticsManager::Instance().*send)(level);
    }
}

SaveLocalUserData* LocalUser() { return ProfileInPlay().data.user.userData.saveLocalData; }

LevelResult CurrentGame() {
    LevelResult r;
    r.level = Data::Play().level;
    r.score = Data::Play().score;
    r.secondStarScore = Data::Play().secondStarScore;
    r.maxStarScore = Data::Play().maxStarScore;
    return r;
}

void BindRules(IngameMeta& meta) {
    Controller::Hooks().currentGame = CurrentGame;
    meta.clearLevel = [] { Controller::Level::ClearLevel(ProfileInPlay()); };
    meta.setEnableAdsSplash = [](bool on) { Controller::Level::SetEnableAdsSplash(ProfileInPlay(), on); };
    meta.isLevelFirstClear = [](int level) {
        const LevelData* d = ProfileInPlay().data.level.GetLevelData(level);
        return d != nullptr && d->saveData != nullptr && d->saveData->state == static_cast<int>(LEVEL_STATE::OPEN);
    };
    meta.freeItemOfLevel = [](int level) -> std::optional<FreeItemRow> {
        const FreeItemLevelData* d = ProfileInPlay().data.freeItem.GetFreeItemLevelData(level);
        if (d == nullptr) return std::nullopt;
        return FreeItemRow{static_cast<ITEM_TYPE>(d->type), d->count};
    };
    meta.addGem = [](int gem) { Controller::User::AddGem(ProfileInPlay(), gem); };
    meta.itemCount = [](ITEM_TYPE type) {
        const ItemData* d = ProfileInPlay().data.item.GetItemData(static_cast<int>(type));
        return d != nullptr && d->saveData != nullptr ? d->saveData->count : 0;
    };
    // Controller::Item::UseItem counts the USE_ITEM achievement event itself.
    meta.useItem = [](ITEM_TYPE type, int count) {
        Controller::Item::UseItem(ProfileInPlay(), static_cast<int>(type), count);
    };
    meta.countSplashUse = [] {
        Controller::Achievement::AddAchievement(ProfileInPlay(), static_cast<int>(ACHIEVEMENT_TYPE::USE_SPLASH));
    };
}

// What the player chose or has seen, kept in the device's own data; and the scene's answer to a
// level that cannot be played.
void BindPlayerChoices(IngameMeta& meta) {
    meta.brickPalette = [] {
        const SaveLocalUserData* u = LocalUser();
        return u != nullptr ? static_cast<BRICK_TYPE>(u->brickType) : BRICK_TYPE::Cool;
    };
    meta.saveBrickPalette = [](BRICK_TYPE type) {
        SaveLocalUserData* u = LocalUser();
        if (u == nullptr || u->brickType == static_cast<int>(type)) return;
        u->brickType = static_cast<int>(type);
        ProfileInPlay().MarkChanged();
    };
    meta.colorSafe = [] { return g_forceColorSafe || Controller::Setting::IsColorSafe(ProfileInPlay()); };
    meta.largeNumbers = [] { return g_forceLargeNumbers || Controller::Setting::IsLargeNumbers(ProfileInPlay()); };
    meta.splashTutorialShown = [] {
        const SaveLocalUserData* u = LocalUser();
        return u == nullptr || u->isShowSplashTutorial;
    };
    meta.markSplashTutorialShown = [] {
        SaveLocalUserData* u = LocalUser();
        if (u == nullptr || u->isShowSplashTutorial) return;
        u->isShowSplashTutorial = true;
        ProfileInPlay().MarkChanged();
    };
    meta.levelRefused = [](int level) {
        engine::Scene* scene = engine::SceneManager::Get().Current();
        GameSceneRoot* root = scene != nullptr ? GameSceneRoot::Find(*scene) : nullptr;
        if (root != nullptr) root->ShowRefused(level);
    };
    meta.takeOpenedBall = []() -> std::optional<int> {
        auto& opened = ProfileInPlay().data.ball.listOpenBalls;
        if (opened.empty()) return std::nullopt;
        const int index = opened.front();
        opened.pop_front();
        return index;
    };
}

void BindSound(IngameMeta& meta) {
    meta.playEffect = [](const std::string& name) {
        Effect type{};
        if (EffectByName(name, &type)) SoundManager::Instance()->PlayEffectSound(type);
    };
    meta.playIngameBgm = [] { SoundManager::Instance()->PlayBGM(SoundManager::SOUND_BGM_TYPE::INGAME); };
    meta.setBgmVolume = [](float volume) { SoundManager::Instance()->ChangeBGMVolume(volume); };
}

// A lost level is progress worth keeping even if the app dies right after: the save point writes
// it at the end of the frame (a won one is marked by the rule that records the win).
void SaveWhenALevelIsLost() {
    static engine::Event::Token token = 0;
    Controller::Ingame::m_eventChangeGameState.Unsubscribe(token);
    token = Controller::Ingame::m_eventChangeGameState.Subscribe([](GameStateChange change) {
        if (change.to == GAME_STATE::DIE) ProfileInPlay().MarkChanged();
    });
}

// The selected skin and the balls won for good, as the balls and the guide draw them.
void ApplySelectedBall() {
    const BallData* ball = ProfileInPlay().data.ball.GetSelectBall();
    const SaveUserData* user = ProfileInPlay().data.user.userData.saveData;
    BallLook::SetSelected(ball != nullptr ? ball->index : 0,
                          ball != nullptr ? static_cast<int>(std::lround(ball->radius)) : 0);
    BallLook::SetExtraBalls(ball != nullptr ? ball->addBallCount : 0, user != nullptr ? user->additiveBall : 0);
}

void FollowSelectedBall() {
    static engine::Event::Token token = 0;
    Controller::Shop::m_eventChangeBall.Unsubscribe(token);
    token = Controller::Shop::m_eventChangeBall.Subscribe([] {
        ApplySelectedBall();
        BallLook::ChangedEvent().Invoke();
    });
    ApplySelectedBall();
}

// Bricks on the board take a changed look at once, as after a palette change.
void FollowLegibleLooks() {
    static engine::Event::Token colorSafe = 0;
    static engine::Event::Token largeNumbers = 0;
    Controller::Setting::m_eventChangeColorSafe.Unsubscribe(colorSafe);
    Controller::Setting::m_eventChangeLargeNumbers.Unsubscribe(largeNumbers);
    colorSafe =
        Controller::Setting::m_eventChangeColorSafe.Subscribe([] { Controller::Ingame::m_eventChangeBrick.Invoke(); });
    largeNumbers = Controller::Setting::m_eventChangeLargeNumbers.Subscribe(
        [] { Controller::Ingame::m_eventChangeBrick.Invoke(); });
}

}  // namespace

void ForceLegibleLooks(bool colorSafe, bool largeNumbers) {
    g_forceColorSafe = colorSafe;
    g_forceLargeNumbers = largeNumbers;
}

void BindIngameMeta(bool withSound) {
    IngameMeta& meta = IngameMeta::Get();
    meta = IngameMeta{};
    BindRules(meta);
    meta.analytics = &SendLevelEvent;
    BindPlayerChoices(meta);
    if (withSound) BindSound(meta);
    SaveWhenALevelIsLost();
    FollowSelectedBall();
    FollowLegibleLooks();
}

}  // namespace brickfall
