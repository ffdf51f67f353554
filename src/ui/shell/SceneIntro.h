#pragma once
// The first scene of a run: asks the device to keep running in the background, for one finger,
// 60 frames per second and a screen that never sleeps; loads everything in the binding order;
// shows the logo with its jingle, waits two seconds and goes on to the terms when consent is
// owed, else to the lobby. A direct scene (a level from the command line) skips the logo and
// the wait.

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiAnimation.h"
#include "ui/shell/StartStep.h"

class SceneIntro : public engine::Behaviour {
public:
    static constexpr float kWaitAfterLogoSec = 2.0f;
    static constexpr int kFrameRate = 60;

    struct Config {
        std::vector<brickfall::StartStep> steps;
        std::string directScene;                           // "" shows the logo
        std::function<void(const std::string&)> onFailed;  // a start step failed, with its line
    };
    static Config& NextConfig();

    void SetLogo(engine::Node* logo, engine::UiAnimator* anim) {
        m_objLogo = logo;
        m_animLogo = anim;
    }
    void Awake() override;
    void Start() override;
    // Where the sequence is now (tests watch the order).
    enum class PHASE { LOADING, LOGO, WAIT, DONE, FAILED };
    PHASE Phase() const { return m_phase; }

private:
    engine::Sequence IntroSequence();

    engine::NodeRef m_objLogo;
    engine::UiAnimator* m_animLogo = nullptr;
    PHASE m_phase = PHASE::LOADING;
};

// Builds the intro into `scene` from its template (the logo and its "Logo" clip).
void BuildSceneIntro(engine::Scene& scene);
