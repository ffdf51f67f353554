#include "app/EditorMode.h"

#include <cstdio>

#include "app/Modes.h"
#include "app/StartOrder.h"
#include "app/Startup.h"
#include "audio/SoundManager.h"
#include "engine/app/WindowApp.h"
#include "engine/scene/SceneManager.h"
#include "ui/editor/EditorSession.h"
#include "ui/editor/SceneEditor.h"
#include "ui/shell/SceneIntro.h"

namespace brickfall {

int RunEditor(const CommandLine& options) {
    int code = 1;
    {
        EditorSession session;
        session.level = *options.edit;
        session.requestedFile = options.editFile;
        engine::WindowApp app;
        if (!app.Open({})) {
            std::fprintf(stderr, "brickfall: could not open the window: %s\n", engine::WindowApp::LastError().c_str());
        } else if (!PrepareStart(options, true)) {
            std::fprintf(stderr, "brickfall: %s\n", PrefsRefusal().c_str());
        } else {
            SoundManager::Instance();
            SceneIntro::Config& intro = SceneIntro::NextConfig();
            intro.steps = StartSteps({.sound = true, .shapedText = true, .shell = true});
            intro.directScene = SceneEditor::kSceneName;
            bool failed = false;
            intro.onFailed = [&app, &failed](const std::string& error) {
                std::fprintf(stderr, "brickfall: %s\n", error.c_str());
                failed = true;
                app.RequestQuit();
            };
            RegisterScenes(options);
            RegisterEditorScenes(session);
            if (engine::SceneManager::Get().LoadSceneNow("SceneIntro")) code = app.Run();
            if (failed) code = 1;
            intro = SceneIntro::Config{};
        }
        // The scenes go before the session they point into.
        if (!ShutDownGame()) code = 1;
    }
    engine::WindowApp::ShutDownPlatform();
    return code;
}

}  // namespace brickfall
