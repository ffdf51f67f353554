#include "app/Startup.h"

#include <cstdlib>

#include "app/DevClock.h"
#include "app/GameMetaBinding.h"
#include "app/Modes.h"
#include "app/StartOrder.h"
#include "audio/SoundManager.h"
#include "data/Data.h"
#include "data/DeviceLocale.h"
#include "data/Save.h"
#include "data/SaveLifecycle.h"
#include "engine/app/Engine.h"
#include "engine/app/Screen.h"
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
#include "services/NativeManager.h"
#include "text/TranslateManager.h"
#include "ui/rewards/RewardPopups.h"
#include "util/EasingNames.h"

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

// The rules and the first-run language read the device through its services.
void UseDeviceServices() {
    DeviceLocale::SetSource(
        [](bool country) { return country ? NativeManager::GetCountryCode() : NativeManager::GetLanguageCode(); });
}

}  // namespace

void PrepareStart(const CommandLine& options, bool window) {
    engine::Resources::SetRoot(ResolveResourceDir(options));
    Util::RegisterEasingNames();
    InstallPrefs(options, window);
    BindRuleHooks(window);
    UseDeviceServices();
    ApplyDevClockOffset();
    if (const auto& s = options.safeArea) engine::Screen::SetSafeInsets({(*s)[0], (*s)[1], (*s)[2], (*s)[3]});
#if defined(BRICKFALL_DEV_LOG)
    if (const char* popup = std::getenv("BRICKFALL_LOBBY_POPUP")) SetLobbyDevPopup(popup);
#endif
}

bool StartGame(const CommandLine& options, const StartupOptions& how, std::string* error) {
    PrepareStart(options, how.window);
    StartOrderOptions order;
    order.sound = how.window;
    order.shapedText = how.shapedText;
    if (!RunStartSteps(StartSteps(order), error)) return false;
    if (how.window) {
        SaveLifecycle::Install();
        g_lifecycleInstalled = true;
    }
    return true;
}

bool ShutDownGame() {
    const bool saved = Save::SaveData();
    if (g_lifecycleInstalled) SaveLifecycle::Uninstall();
    g_lifecycleInstalled = false;
    engine::Engine::Get().Reset();
    engine::Screen::ClearSafeArea();
    engine::SetTextRasterizer(nullptr);
    Controller::Hooks() = RuleHooks{};
    DeviceLocale::Reset();
    IngameMeta::Get() = IngameMeta{};
    return saved;
}

}  // namespace brickfall
