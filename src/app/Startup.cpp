#include "app/Startup.h"

#include "app/GameMetaBinding.h"
#include "app/Modes.h"
#include "audio/SoundManager.h"
#include "data/Data.h"
#include "data/Save.h"
#include "data/SaveLifecycle.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/FilePrefs.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/TextRasterizer.h"
#include "engine/res/Resources.h"
#include "engine/text/ShapingTextRasterizer.h"
#include "game/level/IngameData.h"
#include "game/level/IngameMeta.h"
#include "rules/Controller.h"
#include "rules/RuleHooks.h"
#include "rules/StartUp.h"
#include "text/TranslateManager.h"

namespace brickfall {
namespace {

constexpr const char* kPrefsOrg = "Brickfall";
constexpr const char* kPrefsApp = "Brickfall";

bool g_lifecycleInstalled = false;

// Headless runs keep their progress in memory unless told where to store it, so a bot never
// touches the player's saves.
void InstallPrefs(const CommandLine& options, bool window) {
    if (!options.prefsDir.empty()) {
        engine::Prefs::Install(std::make_unique<engine::FilePrefs>(options.prefsDir));
    } else if (window) {
        engine::Prefs::Install(engine::FilePrefs::OpenPrefPath(kPrefsOrg, kPrefsApp));
    }
}

void BindRuleHooks(bool window) {
    RuleHooks& hooks = Controller::Hooks();
    hooks.setLanguage = [](int language) {
        TranslateManager::Instance().SetLanguageData(static_cast<LANGUAGE_TYPE>(language));
    };
    hooks.setChangeFont = [](bool changing) { TranslateManager::Instance().SetChangeFont(changing); };
    if (window) {
        hooks.muteBgm = [](bool mute) { SoundManager::Instance()->MuteBGM(mute); };
        hooks.muteSfx = [](bool mute) { SoundManager::Instance()->SetMuteSFX(mute); };
    }
}

void StartText(bool shaped) {
    TranslateManager::Instance().Init();
    if (const SaveSetting* s = Data::Setting::settingData.saveData) {
        TranslateManager::Instance().SetLanguageData(static_cast<LANGUAGE_TYPE>(s->language));
    }
    if (shaped) engine::SetTextRasterizer(std::make_unique<engine::ShapingTextRasterizer>());
}

void StartSound() {
    SoundManager* sound = SoundManager::Instance();
    sound->Init();
    if (const SaveSetting* s = Data::Setting::settingData.saveData) {
        sound->MuteBGM(!s->EnableBGM);
        sound->SetMuteSFX(!s->EnableSFX);
    }
}

}  // namespace

bool StartGame(const CommandLine& options, const StartupOptions& how, std::string* error) {
    engine::Resources::SetRoot(ResolveResourceDir(options));
    InstallPrefs(options, how.window);
    BindRuleHooks(how.window);
    if (!Controller::StartUp(error)) return false;
    BindIngameMeta(how.window);
    Controller::Ingame::SetBrickType(BRICK_TYPE::Cool);
    StartText(how.shapedText);
    if (how.window) {
        StartSound();
        SaveLifecycle::Install();
        g_lifecycleInstalled = true;
    }
    return true;
}

void ShutDownGame() {
    Save::SaveData();
    if (g_lifecycleInstalled) SaveLifecycle::Uninstall();
    g_lifecycleInstalled = false;
    engine::Engine::Get().Reset();
    engine::SetTextRasterizer(nullptr);
    Controller::Hooks() = RuleHooks{};
    IngameMeta::Get() = IngameMeta{};
}

}  // namespace brickfall
