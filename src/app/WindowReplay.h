#pragma once
// `brickfall --replay FILE` and `brickfall --record FILE` in the window: the game scene is built
// from the replay's seed and stepped one fixed frame per window frame, as headless play steps it.
// Playing, it gives the file's inputs and prints the autoplay's JSON line at the end; recording,
// it writes the first level played when it ends (printing its line) or the window closes.

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "game/replay/Replay.h"
#include "game/replay/ReplayPlayer.h"
#include "game/replay/ReplayRecorder.h"

class GameSceneRoot;
namespace engine {
class WindowApp;
}

namespace brickfall {

class WindowReplay {
public:
    // Reads the file of --replay; false with a one-line reason when it cannot be played.
    bool Load(const CommandLine& options, std::string* error);
    bool Active() const { return m_replay.has_value() || !m_recordPath.empty(); }
    // The level the window opens (the replay's), or none to leave it to the command line.
    std::optional<int> Level() const;
    // Registers the seeded game scene and drives `app` frame by frame; after RegisterScenes.
    void Attach(engine::WindowApp& app);
    // At the window's close: a recording not written yet is written. False when that failed.
    bool Finish();
    // Exit code the play back asks for (1 when it ended before its frames were played).
    int Code() const { return m_code; }

private:
    void AfterFrame(engine::WindowApp& app);
    void SkipTutorials();
    void Begin(GameSceneRoot& root);
    bool SaveRecording();
    void PrintRecordedLine() const;

    std::optional<Replay> m_replay;
    std::string m_replayPath;
    std::string m_recordPath;
    std::uint64_t m_seed = 1;
    GameSceneRoot* m_root = nullptr;
    const void* m_scene = nullptr;  // the scene m_root belongs to, to see a new one
    bool m_ended = false;
    bool m_tutorialsSkipped = false;
    std::unique_ptr<ReplayPlayback> m_playback;
    std::unique_ptr<ReplayRecorder> m_recorder;
    double m_simStartSec = 0;
    std::chrono::steady_clock::time_point m_started;
    int m_code = 0;
};

}  // namespace brickfall
