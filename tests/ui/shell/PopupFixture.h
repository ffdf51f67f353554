#pragma once
// The popup manager over a scratch resource folder: the shipped manager, notice and gem-counter
// templates, plus small test popups whose hooks write what happened to one log.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/res/Resources.h"
#include "engine/ui/UiTemplateLibrary.h"
#include "support/EngineFixture.h"
#include "ui/shell/PopupBaseAnimation.h"
#include "ui/shell/SceneBase.h"
#include "ui/shell/UIManager.h"
#include "util/EasingNames.h"

namespace shelltest {

inline std::vector<std::string> g_log;

// Opens over 0.2 s and closes over 0.1 s, on real time.
constexpr const char* kAnimatedTemplate = R"({
  "root": {"name": "P", "rect": {"stretch": true}, "children": [
    {"name": "Panel", "rect": {"size": [400, 300]}, "image": {"color": "#334455"}, "button": true}]},
  "clips": {
    "PopupOpen": {"clock": "real", "tracks": [{"path": "Panel", "property": "scale",
                  "keys": [{"t": 0, "v": [0.5, 0.5]}, {"t": 0.2, "v": [1, 1]}]}],
                  "events": [{"t": 0.2, "name": "OnCompleteOpenAnimation"}]},
    "PopupOpenComplete": {"clock": "real", "tracks": [{"path": "Panel", "property": "scale",
                          "keys": [{"t": 0, "v": [1, 1]}]}]},
    "PopupClose": {"clock": "real", "tracks": [{"path": "", "property": "alpha",
                   "keys": [{"t": 0, "v": 1}, {"t": 0.1, "v": 0}]}],
                   "events": [{"t": 0.1, "name": "OnCompleteCloseAnimation"}]}}
})";

class LoggingPopup : public PopupBaseAnimation {
public:
    void OnFocus() override { g_log.push_back(ClassName() + ":focus"); }
    void OnDefocus() override { g_log.push_back(ClassName() + ":defocus"); }
    void OnDisable() override {
        PopupBaseAnimation::OnDisable();
        g_log.push_back(ClassName() + ":hidden");
    }
};
struct PopupA : LoggingPopup {
    static constexpr const char* kClassName = "PopupA";
};
struct PopupB : LoggingPopup {
    static constexpr const char* kClassName = "PopupB";
};
struct PopupC : LoggingPopup {
    static constexpr const char* kClassName = "PopupC";
};
// Like the gem flight: no animation, opened without touching the dimming layer.
struct GemEffect : PopupBase {
    static constexpr const char* kClassName = "GemEffect";
};
struct Unbuilt : PopupBase {
    static constexpr const char* kClassName = "Unbuilt";
};

class ShellTestScene : public SceneBase {
public:
    static constexpr const char* kSceneName = "TestScene";
    void OnLoadedComplete() override { g_log.push_back("scene:loaded"); }
    void AndroidBackKey() override { g_log.push_back("scene:back"); }
    void OnFocus() override { g_log.push_back("scene:focus"); }
    void OnDefocus() override { g_log.push_back("scene:defocus"); }
};

class PopupFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Util::RegisterEasingNames();
        g_log.clear();
        m_dir = std::filesystem::temp_directory_path() / ("bf_shell_" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir / "Template");
        for (const char* shipped : {"UIManager", "UIPopupNotice", "UIGem", "UIPopupExit"}) {
            const auto from =
                std::filesystem::path(BRICKFALL_SOURCE_DIR) / "resources/Template" / (std::string(shipped) + ".json");
            std::filesystem::copy_file(from, m_dir / "Template" / from.filename(),
                                       std::filesystem::copy_options::overwrite_existing);
        }
        // The shipped popups are built on the shared frame and buttons.
        std::filesystem::copy(
            std::filesystem::path(BRICKFALL_SOURCE_DIR) / "resources/Template/Prefab", m_dir / "Template/Prefab",
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        for (const char* name : {"PopupA", "PopupB", "PopupC"}) Write(name, kAnimatedTemplate);
        Write("GemEffect", R"({"root": {"name": "G", "rect": {"stretch": true}}})");
        Write("TestScene", R"({"root": {"name": "S", "rect": {"stretch": true}}})");
        engine::Resources::SetRoot(m_dir.string());
        engine::UiTemplateLibrary::Get().Clear();
        RegisterSceneClass<ShellTestScene>();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        engine::UiTemplateLibrary::Get().Clear();
        std::filesystem::remove_all(m_dir);
    }
    void Write(const std::string& name, const std::string& json) {
        std::ofstream(m_dir / "Template" / (name + ".json")) << json;
    }

    static UIManager& Manager() { return UIManager::Instance(); }
    // Runs frames until the popup's opening clip has ended.
    static void OpenFully() { Frames(14); }
    // The shipped popups open over 0.28 s.
    static void OpenShipped() { Frames(24); }
    static std::vector<std::string> TakeLog() { return std::exchange(g_log, {}); }

    std::filesystem::path m_dir;
};

}  // namespace shelltest
