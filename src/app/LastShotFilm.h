#pragma once
// The result's "watch the last shot again" in the window. Every game played is filmed in memory
// (ShotFilmRecorder) with the player's documents as its level began. Watching builds the level
// again from the film, steps the frames before the last shot undrawn, plays the last shot at its
// own pace under the film's banner, then brings the same result back. The film runs on a sandbox
// of the profile as its level began, which never writes; the player's own is in play again after
// it, and until the player leaves, the film's game can grant, count or ask for nothing.

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "data/Profile.h"
#include "engine/app/PauseToken.h"
#include "game/level/IngameMeta.h"
#include "game/replay/ShotFilmPlayer.h"
#include "game/replay/ShotFilmRecorder.h"
#include "rules/RuleHooks.h"

class GameSceneRoot;
namespace engine {
class WindowApp;
}

namespace brickfall {

class LastShotFilm {
public:
    // Frames stepped undrawn stop for a drawn window frame after this much work.
    static constexpr double kFastForwardBudgetSec = 0.2;
    static constexpr int kMaxFramesPerWindowFrame = 8;

    // What the frame loop lends the film: a call after every engine frame it steps, and the
    // driver that steps the window's frames in its place while the film plays (WindowApp's).
    struct FrameHooks {
        std::function<void(std::function<void()>)> addAfterStep;
        std::function<void(std::function<void(float)>)> setFrameDriver;
    };
    static FrameHooks HooksOf(engine::WindowApp& app);

    // After the game scene is registered: wraps its builder, films every game when `filmGames`
    // (not while a replay file plays), and binds the result's watch button.
    void Attach(FrameHooks hooks, bool filmGames);
    // At the window's close: a film still running gives the player's documents back first.
    void Finish();
    bool CanWatch();
    void Watch();
    bool Watching() const {
        return m_stage == Stage::Building || m_stage == Stage::FastForward || m_stage == Stage::Playing;
    }

private:
    enum class Stage { Filming, Building, FastForward, Playing, Shown };

    void BeforeBuild();
    void AfterStep();
    void Film(GameSceneRoot* root);
    void Start(GameSceneRoot& root);
    void Drive(float dtSec);
    void FastForward(bool toTheEnd);
    void End();
    void Skip();
    void LendDocuments();
    void GiveBackDocuments();
    void QuietGame(bool afterFilm);
    void RestoreGame();

    FrameHooks m_hooks;
    bool m_attached = false;
    bool m_filmGames = false;
    Stage m_stage = Stage::Filming;
    ShotFilmRecorder m_recorder;
    bool m_beginFilming = false;
    std::array<int, 4> m_itemCounts{};
    std::unique_ptr<ShotFilmPlayer> m_player;
    GameSceneRoot* m_filmRoot = nullptr;
    bool m_filmBuilt = false;
    bool m_skip = false;
    bool m_muted = false;
    double m_clockSec = 0;
    double m_fastForwardSec = 0;            // wall time of the undrawn frames, for the log
    Profile* m_playerProfile = nullptr;     // in play when the level began
    std::unique_ptr<Profile> m_levelStart;  // a sandbox of it as the level began
    std::unique_ptr<Profile> m_film;        // the film's game plays on it
    std::unique_ptr<Profile> m_retiredFilm;
    bool m_lent = false;
    std::optional<IngameMeta> m_realMeta;
    std::optional<RuleHooks> m_realHooks;
    engine::PauseToken m_boardHeld;  // a film that went another way holds the board still
};

}  // namespace brickfall
