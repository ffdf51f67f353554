#include "app/Startup.h"

#include <cstdlib>

#include "app/DevClock.h"
#include "app/GameMetaBinding.h"
#include "app/Modes.h"
#include "app/StartOrder.h"
#include "audio/SoundManager.h"
#include "data/DeviceLocale.h"
#include "data/Profile.h"
#include "data/SaveLifecycle.h"
#include "engine/app/Engine.h"
#include "engine/app/Screen.h"
#include "engine/core/Log.h"
#include "engine/prefs/FilePrefs.h"
#include "engine/prefs/FolderLock.h"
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
#include "ui/shell/UIManager.h"
#include "util/EasingNames.h"

namespace brickfall {
namespace {

constexpr const char* kPrefsOrg = "Brickfall";
constexpr const char* kPrefsApp = "Brickfall";

std::unique_ptr<engine::FolderLock> g_prefsLock;
// The player's profile, from the start of a run to its shut-down.
std::unique_ptr<Profile> g_profile;
std::string g_lockedFolder;
std::string g_prefsRefused;

// Headless runs keep their progress in memory unless told where to store it, so a bot never
// touches the player's saves. A folder is locked before it is read: two games saving over each
// other lose one's progress while both report it stored.
void InstallPrefs(const CommandLine& options, bool window) {
    g_prefsRefused.clear();
    std::string folder = options.prefsDir;
    if (folder.empty() && window) folder = engine::FilePrefs::PlatformFolder(kPrefsOrg, kPrefsApp);
    if (folder.empty()) return;
    // A replay plays on the player's profile but spends, earns and records nothing of it.
    if (!options.replay.empty()) {
        engine::Prefs::Install(engine::FilePrefs::CopyOf(folder));
        return;
    }
    if (!g_prefsLock || g_lockedFolder != folder) {
        g_prefsLock.reset();
        std::string why;
        bool heldElsewhere = false;
        g_prefsLock = engine::FolderLock::Take(folder, &why, &heldElsewhere);
        if (heldElsewhere) {
            g_prefsRefused = why;
            return;
        }
        // A folder that cannot be made cannot be saved into either: that failure is told at the save.
        if (!g_prefsLock) BF_LOG_ERROR("prefs: %s", why.c_str());
        g_lockedFolder = folder;
    }
    engine::Prefs::Install(std::make_unique<engine::FilePrefs>(folder));
}

void BindRuleHooks(bool window) {
    RuleHooks& hooks = Controller::Hooks();
    hooks.setLanguage = [](int language) {
        TranslateManager::Instance().SetLanguageData(static_cast<LANGUAGE_TYPE>(language));
    };
    hooks.setChangeFont = [](bool changing) { TranslateManager::Instance().SetChangeFont(changing); };
    // Without a window the two mute hooks stay unset, so the rules do not reach the sound manager
    // through them.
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

bool PrepareStart(const CommandLine& options, bool window) {
    engine::Resources::SetRoot(ResolveResourceDir(options));
    Util::RegisterEasingNames();
    InstallPrefs(options, window);
    BindRuleHooks(window);
    UseDeviceServices();
    ApplyDevClockOffset();
    if (const auto& s = options.safeArea) engine::Screen::SetSafeInsets({(*s)[0], (*s)[1], (*s)[2], (*s)[3]});
    // A fresh profile (the start steps load it) and its save point, for every mode: the window's
    // intro runs the start steps on its own.
    SaveLifecycle::Uninstall();
    g_profile = std::make_unique<Profile>();
    BindProfileInPlay(g_profile.get());
    if (UIManager::Exists()) UIManager::Instance().SetProfile(*g_profile);
    SaveLifecycle::Install(*g_profile);
#if defined(BRICKFALL_DEV_LOG)
    if (const char* popup = std::getenv("BRICKFALL_LOBBY_POPUP")) SetLobbyDevPopup(popup);
#endif
    return g_prefsRefused.empty();
}

const std::string& PrefsRefusal() { return g_prefsRefused; }

Profile& AppProfile() {
    // Before a start (a tool that never starts): the empty one nothing is bound to.
    return g_profile ? *g_profile : ProfileInPlay();
}

bool StartGame(const CommandLine& options, const StartupOptions& how, std::string* error) {
    if (!PrepareStart(options, how.window)) {
        if (error != nullptr) *error = g_prefsRefused;
        return false;
    }
    StartOrderOptions order;
    order.sound = how.window;
    order.shapedText = how.shapedText;
    return RunStartSteps(StartSteps(order), error);
}

bool ShutDownGame() {
    // A failed write is tried once more at quit, whether or not anything changed since.
    Profile& profile = AppProfile();
    const bool saved = profile.IsSaveFailing() ? profile.SaveData() : profile.SaveIfChanged();
    SaveLifecycle::Uninstall();
    engine::Engine::Get().Reset();
    BindProfileInPlay(nullptr);
    g_profile.reset();
    engine::Screen::ClearSafeArea();
    engine::SetTextRasterizer(nullptr);
    Controller::Hooks() = RuleHooks{};
    DeviceLocale::Reset();
    IngameMeta::Get() = IngameMeta{};
    g_prefsLock.reset();
    g_lockedFolder.clear();
    g_prefsRefused.clear();
    return saved;
}

}  // namespace brickfall
