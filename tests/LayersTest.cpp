// The layers of src/ as the build links them: each folder may include its own layer and the ones
// below it, and only the engine sees SDL. Inside the game and the screens, the rooms (their
// folders) are in order too (docs/rooms.md). A file that reaches up (or into SDL) is named.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::set<std::string> kContent = {"data", "rules", "audio", "text", "util"};

std::set<std::string> With(std::set<std::string> below, std::initializer_list<const char*> more) {
    for (const char* m : more) below.insert(m);
    return below;
}

// What the files of each top folder of src/ may include (by the include's first folder).
const std::map<std::string, std::set<std::string>>& Allowed() {
    static const std::map<std::string, std::set<std::string>> allowed = [] {
        std::map<std::string, std::set<std::string>> a;
        a["engine"] = {"engine"};
        const std::set<std::string> content = With(kContent, {"engine"});
        for (const std::string& c : kContent) a[c] = content;
        a["services"] = With(content, {"services"});
        a["game"] = With(content, {"game"});
        a["ui"] = With(content, {"game", "services", "ui"});
        a["app"] = With(content, {"game", "services", "ui", "app"});
        return a;
    }();
    return allowed;
}

// The rooms of the layers that have them, lowest first. A file may include a room of lower rank;
// rooms of one rank know nothing of each other. "" is the files at the layer's top.
const std::map<std::string, std::map<std::string, int>>& Rooms() {
    static const std::map<std::string, std::map<std::string, int>> rooms = {
        {"game",
         {{"content", 0},
          {"level", 1},
          {"balls", 2},
          {"board", 3},
          {"aim", 4},
          {"effects", 4},
          {"scene", 5},
          {"replay", 6},
          {"bot", 7}}},
        {"ui", {{"shell", 0}, {"services", 1}, {"rewards", 1}, {"editor", 1}, {"lobby", 2}, {"ingame", 3}, {"", 4}}},
    };
    return rooms;
}

// The room of `path` (relative to src/, or an include), empty when its layer has no rooms.
std::string RoomOf(const fs::path& path) {
    auto part = path.begin();
    const std::string layer = part->string();
    if (!Rooms().count(layer)) return "";
    ++part;
    const bool atTop = std::next(part) == path.end();
    return layer + "/" + (atTop ? "" : part->string());
}

// Why an include from room `from` of a layer into room `to` breaks the order; empty when it does not.
std::string RoomBreach(const std::string& from, const std::string& to) {
    if (from.empty() || to.empty() || from == to) return "";
    const std::string layer = from.substr(0, from.find('/'));
    if (to.rfind(layer + "/", 0) != 0) return "";
    const auto& ranks = Rooms().at(layer);
    const auto a = ranks.find(from.substr(layer.size() + 1));
    const auto b = ranks.find(to.substr(layer.size() + 1));
    if (a == ranks.end()) return "src/" + from + " is not a room the build knows";
    if (b == ranks.end()) return "src/" + to + " is not a room the build knows";
    if (b->second > a->second) return "room " + to + " is above " + from;
    if (b->second == a->second) return "room " + to + " is beside " + from;
    return "";
}

std::vector<std::string> LayerViolations(const fs::path& src) {
    static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<std::string> found;
    for (const auto& e : fs::recursive_directory_iterator(src)) {
        const std::string ext = e.path().extension().string();
        if (!e.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        const fs::path rel = fs::relative(e.path(), src);
        // Files at the top (main.cpp) are the app's.
        const std::string top = rel.has_parent_path() ? rel.begin()->string() : "app";
        const auto rule = Allowed().find(top);
        if (rule == Allowed().end()) {
            found.push_back(rel.generic_string() + ": src/" + top + " is not a layer the build knows");
            continue;
        }
        std::ifstream in(e.path());
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            const std::string target = m[2];
            const std::string where = rel.generic_string() + ":" + std::to_string(n) + " includes " + target;
            if (m[1] == "<") {
                if (target.rfind("SDL", 0) == 0 && top != "engine") found.push_back(where + " (SDL is the engine's)");
                continue;
            }
            const auto slash = target.find('/');
            if (slash == std::string::npos) continue;  // beside itself
            if (!rule->second.count(target.substr(0, slash))) {
                found.push_back(where + " (above src/" + top + ")");
                continue;
            }
            const std::string breach = RoomBreach(RoomOf(rel), RoomOf(target));
            if (!breach.empty()) found.push_back(where + " (" + breach + ")");
        }
    }
    return found;
}

std::string Lines(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& l : v) s += l + "\n";
    return s;
}

// Every line under `root` that holds `needle`, as file:line, but in the `exempt` files.
std::vector<std::string> LinesWith(const fs::path& root, const std::string& needle,
                                   const std::set<std::string>& exempt) {
    std::vector<std::string> found;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (!e.is_regular_file()) continue;
        const std::string rel = fs::relative(e.path(), root).generic_string();
        if (exempt.count(rel)) continue;
        std::ifstream in(e.path());
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            if (line.find(needle) != std::string::npos) found.push_back(rel + ":" + std::to_string(n));
        }
    }
    return found;
}

// Writes `files` (path under src/, text) into a scratch tree and expects the check to name exactly
// the breaches that begin with each of `want`.
void ExpectBreaches(const std::vector<std::pair<std::string, std::string>>& files,
                    const std::vector<std::string>& want) {
    const fs::path root = fs::temp_directory_path() / ("bf_layers_" + std::to_string(::getpid()));
    fs::remove_all(root);
    for (const auto& [rel, text] : files) {
        fs::create_directories((root / rel).parent_path());
        std::ofstream(root / rel) << text;
    }
    const std::vector<std::string> found = LayerViolations(root);
    fs::remove_all(root);
    const std::string all = Lines(found);
    EXPECT_EQ(found.size(), want.size()) << all;
    for (const std::string& w : want) EXPECT_NE(all.find(w), std::string::npos) << w << "\n" << all;
}

}  // namespace

TEST(Layers, NoFileOfSrcReachesAboveItsLayerOrIntoSdl) {
    const std::vector<std::string> found = LayerViolations(fs::path(BRICKFALL_SOURCE_DIR) / "src");
    EXPECT_TRUE(found.empty()) << Lines(found);
}

TEST(Layers, TheCheckNamesEachKindOfBreach) {
    ExpectBreaches(
        {{"game/board/Board.cpp", "#include <SDL.h>\n#include \"engine/core/Vec.h\"\n#include \"data/Data.h\"\n"},
         {"engine/scene/Node.cpp", "#include \"engine/scene/Node.h\"\n  #  include \"util/Move.h\"\n"},
         {"data/Save.cpp", "#include <SDL2/SDL_events.h>\n#include \"game/GameTypes.h\"\n#include <vector>\n"},
         {"ui/lobby/Lobby.cpp", "#include \"game/GameScene.h\"\n#include \"app/Modes.h\"\n#include \"Lobby.h\"\n"},
         {"tools/Gen.cpp", "int main() {}\n"}},
        {"game/board/Board.cpp:1 includes SDL.h", "engine/scene/Node.cpp:2 includes util/Move.h",
         "data/Save.cpp:1 includes SDL2/SDL_events.h", "data/Save.cpp:2 includes game/GameTypes.h",
         "ui/lobby/Lobby.cpp:2 includes app/Modes.h", "src/tools is not a layer"});
}

TEST(Layers, TheCheckNamesARoomThatReachesUpOrAside) {
    ExpectBreaches(
        {{"game/board/Brick.cpp",
          "#include \"game/board/Brick.h\"\n#include \"game/level/IngameData.h\"\n#include "
          "\"game/scene/GameLayout.h\"\n"},
         {"game/aim/Aim.cpp", "#include \"game/balls/GameBallSide.h\"\n#include \"game/effects/EffectScore.h\"\n"},
         {"game/sound/Beep.cpp", "#include \"game/content/GameTypes.h\"\n"},
         {"game/bot/Bot.cpp", "#include \"game/sound/Beep.h\"\n#include \"game/replay/Replay.h\"\n"},
         {"ui/shell/ShellScenes.cpp", "#include \"ui/shell/UIManager.h\"\n#include \"ui/lobby/SceneLobby.h\"\n"},
         {"ui/lobby/Shop.cpp", "#include \"ui/ScreenTable.h\"\n#include \"ui/rewards/RewardWidget.h\"\n"}},
        {"game/board/Brick.cpp:3 includes game/scene/GameLayout.h (room game/scene is above game/board)",
         "game/aim/Aim.cpp:2 includes game/effects/EffectScore.h (room game/effects is beside game/aim)",
         "game/sound/Beep.cpp:1 includes game/content/GameTypes.h (src/game/sound is not a room",
         "game/bot/Bot.cpp:1 includes game/sound/Beep.h (src/game/sound is not a room",
         "ui/shell/ShellScenes.cpp:2 includes ui/lobby/SceneLobby.h (room ui/lobby is above ui/shell)",
         "ui/lobby/Shop.cpp:1 includes ui/ScreenTable.h (room ui/ is above ui/lobby)"});
}

// The game layer works on the level in play it was handed; only the screens' forms of
// Controller::Ingame (beside the accessor itself) reach for the running game's level.
TEST(Layers, TheGameLayerUsesTheLevelItWasHanded) {
    const std::vector<std::string> found = LinesWith(fs::path(BRICKFALL_SOURCE_DIR) / "src" / "game", "Data::Play()",
                                                     {"level/IngameData.h", "level/IngameController.cpp"});
    EXPECT_TRUE(found.empty()) << Lines(found);
}

// The parts of the game report facts; the game manager's table alone enters states.
TEST(Layers, OnlyTheGameManagerEntersAState) {
    const std::vector<std::string> found = LinesWith(
        fs::path(BRICKFALL_SOURCE_DIR) / "src", "Ingame::ChangeState(",
        {"game/level/IngameData.h", "game/level/IngameController.cpp", "game/scene/GameManagerTransitions.cpp"});
    EXPECT_TRUE(found.empty()) << Lines(found);
}
