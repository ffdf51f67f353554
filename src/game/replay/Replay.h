#pragma once
// A level's play as its seed and its inputs, each on the frame it fell on: a few hundred bytes of
// JSON that play the level back exactly. A file is outside data: every field is checked.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

enum class ReplayInputKind { Aim, Item, Recall, Undo, Splash };

struct ReplayInput {
    int frame = 0;  // frames stepped before the input
    ReplayInputKind kind = ReplayInputKind::Aim;
    float x = 0, y = 0;  // Aim: the released point, world units
    int draws = 0;       // Aim: values the aiming player drew from the game's generator first
    int item = 0;        // Item: its ITEM_TYPE; Splash: 1 when a video paid for it
};

struct Replay {
    static constexpr int kFormatVersion = 1;
    // The frame every replay, and the headless play it is recorded from, steps.
    static constexpr float kFrameSec = 1.0f / 60.0f;
    static constexpr std::size_t kMaxFileBytes = 256 * 1024;
    static constexpr int kMaxFrames = 60 * 60 * 60;  // an hour of play
    static constexpr std::size_t kMaxInputs = 20000;
    static constexpr int kMaxDraws = 100000;

    int level = 1;
    std::uint64_t seed = 1;
    int frames = 0;  // frames the play lasted
    std::vector<ReplayInput> inputs;

    std::string ToJson() const;
    // None (with the reason in `error`) for text that is not a replay of this format.
    static std::optional<Replay> FromJson(const std::string& text, std::string* error);
    // Reads and checks a file; none with a one-line reason.
    static std::optional<Replay> Load(const std::string& path, std::string* error);
    bool Save(const std::string& path) const;
};
