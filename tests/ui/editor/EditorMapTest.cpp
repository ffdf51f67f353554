// The editor writes only what the loader accepts: every kind of map the loader refuses is refused
// at save with the loader's own line and leaves the file alone; what it saves loads back the same.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/GameplayFixture.h"
#include "ui/editor/EditorMap.h"
#include "ui/editor/EditorSave.h"
#include "ui/editor/EditorSession.h"

namespace fs = std::filesystem;

class EditorMapTest : public GameplayFixture {
protected:
    static TableGameBrick Brick(int x, int y, int hp = 5, int w = 1, int h = 1, int t = 0, int c = 0, int r = 0,
                                int e = -1) {
        return {x, y, hp, w, h, t, c, r, e};
    }
    std::string Root() const { return engine::Resources::Root(); }
    static std::string Read(const std::string& path) {
        std::ifstream in(path);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(EditorMapTest, EveryMapTheLoaderRefusesCannotBeSavedAndTheFileStaysAsItWas) {
    struct Case {
        const char* what;
        TableMap map;
        const char* loaderSays;  // part of the loader's line
    };
    const Case cases[] = {
        {"unknown kind", Map({Brick(1, 4, 5, 1, 1, 9)}), "unknown brick kind"},
        {"unknown colour", Map({Brick(1, 4, 5, 1, 1, 0, 42)}), "unknown colour"},
        {"column outside", Map({Brick(11, 4)}), "x=11 is not an integer 0 to 10"},
        {"wide brick outside", Map({Brick(9, 4, 5, 3, 1)}), "cells outside the columns"},
        {"above the height", Map({Brick(1, 13)}, {}, 13), "cells outside the map height 13"},
        {"tall brick above the height", Map({Brick(1, 11, 5, 1, 3)}, {}, 13), "cells outside the map height"},
        {"overlap", Map({Brick(1, 4, 5, 2, 2), Brick(2, 5)}), "overlaps br[0] at (2, 5)"},
        {"rotation without outline", Map({Brick(1, 4, 5, 1, 1, 3, 0, 2)}), "no outline for kind 3 rotation 2"},
        {"buff on a brick", Map({Brick(1, 4)}, {{1, 4, 0}}), "a cell holds a brick or a buff, not both"},
        {"buff on a large brick's cell", Map({Brick(1, 4, 5, 2, 2)}, {{2, 5, 0}}), "stands on br[0]"},
        {"unknown buff", Map({}, {{1, 4, 14}}), "unknown buff kind"},
        {"large triangle", Map({Brick(1, 4, 5, 2, 1, 1)}), "only square bricks"},
        {"no hit points", Map({Brick(1, 4, 0)}), "hit points must be at least 1"},
        {"too many hit points", Map({Brick(1, 4, Table::Map::kMaxHp + 1)}), "hp=100000"},
        {"unknown event", Map({Brick(1, 4, 5, 1, 1, 0, 0, 0, 10)}), "unknown event e=10"},
        {"no rows", Map({}, {}, 0), "h=0"},
        {"too many rows", Map({}, {}, Table::Map::kMaxHeight + 1), "h=2001"},
    };
    const EditorSaveTarget target = EditorSave::Resolve(Root(), 12, "", false);
    ASSERT_FALSE(target.path.empty()) << target.error;
    const std::string kept = "{\"l\":12,\"h\":13,\"br\":[],\"bu\":[]}\n";
    std::ofstream(target.path) << kept;
    for (const Case& c : cases) {
        std::vector<std::string> loader;
        EXPECT_FALSE(Table::Map::ParseTableMap(EditorMap(c.map).ToText(), "level_0012.json", &loader).has_value())
            << c.what << ": the loader must refuse the case too";
        std::vector<std::string> problems;
        EXPECT_FALSE(EditorSave::Save(EditorMap(c.map), target, problems)) << c.what;
        ASSERT_FALSE(problems.empty()) << c.what;
        EXPECT_EQ(problems, loader) << c.what << ": the editor reports the loader's own lines";
        EXPECT_NE(problems[0].find(c.loaderSays), std::string::npos) << c.what << ": " << problems[0];
        EXPECT_EQ(Read(target.path), kept) << c.what;
    }
}

TEST_F(EditorMapTest, ASavedMapLoadsBackTheSameAndAnUnchangedShippedMapSavesByteForByte) {
    EditorMap edited(Map({}, {}, 16));
    EditorBrush brush;
    brush.brick = Brick(0, 0, 37, 3, 2, 0, 4, 0, 3);
    ASSERT_TRUE(edited.Apply(brush, 10, 2)) << "a wide brick at the right edge moves left to fit";
    brush.brick = Brick(0, 0, 9, 1, 1, 1, 7, 3, 5);
    ASSERT_TRUE(edited.Apply(brush, 2, 9));
    brush.tool = EditorBrush::Tool::Buff;
    brush.buff = static_cast<int>(BUFF_TYPE::LASER_X);
    ASSERT_TRUE(edited.Apply(brush, 5, 0));
    EXPECT_FALSE(edited.Apply(brush, 5, 16)) << "above the map's rows";
    edited.Map().l = 12;
    const EditorSaveTarget target = EditorSave::Resolve(Root(), 12, "", false);
    std::vector<std::string> problems;
    ASSERT_TRUE(EditorSave::Save(edited, target, problems)) << (problems.empty() ? "" : problems[0]);

    const auto back = Table::Map::GetTableMap(12);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->h, 16);
    ASSERT_EQ(back->br.size(), 2u);
    EXPECT_EQ(back->br[0].x, 8);
    EXPECT_EQ(back->br[0].w, 3);
    EXPECT_EQ(back->br[0].e, 3);
    EXPECT_EQ(back->br[1].r, 3);
    EXPECT_EQ(EditorMap(*back).ToText(), edited.ToText());

    for (int level : {8, 29, 500}) {
        const fs::path shipped =
            fs::path(BRICKFALL_SOURCE_DIR) / "resources" / (Table::Map::ResourceName(level) + ".json");
        const std::string text = Read(shipped.string());
        const auto map = Table::Map::ParseTableMap(text, shipped.filename().string(), nullptr);
        ASSERT_TRUE(map.has_value()) << level;
        EXPECT_EQ(EditorMap(*map).ToText(), text) << "level " << level;
    }
}

TEST_F(EditorMapTest, PlacingReplacesWhatTheNewFootprintCoversAndFewerRowsDropWhatStandsAbove) {
    EditorMap m(Map({Brick(3, 3), Brick(4, 4, 5, 2, 2)}, {{5, 3, 0}, {7, 7, 1}}, 10));
    EditorBrush brush;
    brush.brick = Brick(0, 0, 8, 2, 2);
    ASSERT_TRUE(m.Apply(brush, 3, 3));
    EXPECT_EQ(m.BrickAt(4, 4), static_cast<int>(m.Map().br.size()) - 1);
    EXPECT_EQ(m.Map().br.size(), 1u) << "both bricks under the 2 x 2 footprint went";
    EXPECT_EQ(m.BuffAt(5, 3), 0) << "a buff beside the footprint stays";
    std::vector<std::string> problems;
    EXPECT_TRUE(m.Check("level_x", problems)) << (problems.empty() ? "" : problems[0]);
    brush.tool = EditorBrush::Tool::Erase;
    m.Apply(brush, 4, 3);
    EXPECT_TRUE(m.Map().br.empty()) << "erasing any cell of a large brick takes it all";
    m.SetRows(7);
    EXPECT_EQ(m.Map().h, 7);
    EXPECT_EQ(m.BuffAt(7, 7), -1);
    EXPECT_EQ(m.Map().bu.size(), 1u);
}

TEST_F(EditorMapTest, OnlyTheResourcesFolderUnlessThePathWasGivenOnTheCommandLine) {
    const fs::path root = fs::path(Root());
    const fs::path outside = fs::temp_directory_path() / ("bf_editor_out_" + std::to_string(::getpid()));
    fs::create_directories(outside);
    fs::create_directory_symlink(outside, root / "Table" / "link");
    struct Case {
        const char* what;
        std::string requested;
        bool fromCommandLine;
        std::string expected;  // empty: refused
    };
    const Case cases[] = {
        {"the level's own file", "", false, (root / "Table/Output/level_0007.json").string()},
        {"a file inside", "Table/Output/mine.json", false, (root / "Table/Output/mine.json").string()},
        {"climbing out", "Table/../../escape.json", false, ""},
        {"absolute outside", (outside / "x.json").string(), false, ""},
        {"through a link that leads out", "Table/link/x.json", false, ""},
        {"not a level file", "Table/Output/level_0007.txt", false, ""},
        {"a folder", "Table/Output.json", false, ""},
        {"outside, typed on the command line", (outside / "x.json").string(), true, (outside / "x.json").string()},
    };
    fs::create_directories(root / "Table" / "Output.json");
    for (const Case& c : cases) {
        const EditorSaveTarget t = EditorSave::Resolve(root.string(), 7, c.requested, c.fromCommandLine);
        EXPECT_EQ(t.path, fs::weakly_canonical(c.expected).string()) << c.what << ": " << t.error;
        EXPECT_EQ(t.path.empty(), !t.error.empty()) << c.what;
    }
    std::vector<std::string> problems;
    EXPECT_FALSE(EditorSave::Save(EditorMap(Map({Brick(1, 1)})),
                                  EditorSave::Resolve(root.string(), 7, "Table/../../escape.json", false), problems));
    EXPECT_FALSE(fs::exists(root.parent_path() / "escape.json"));
    fs::remove_all(outside);
}

// A link at the level's own file, or at a name the write passes through, used to carry the save
// out of the resources folder: the session resolved its own file as if typed on the command line.
TEST_F(EditorMapTest, ALinkInTheWayOfASaveIsRefusedAndWhatItPointsToKept) {
    const std::string realRoot = Root();
    const fs::path root = fs::temp_directory_path() / ("bf_editor_links_" + std::to_string(::getpid()));
    const fs::path outside = root.string() + "-outside.json";
    fs::remove_all(root);
    fs::create_directories(root / "Table" / "Output");
    const fs::path own = root / "Table/Output/level_0007.json";
    struct Case {
        const char* what;
        fs::path link;  // planted pointing outside
        bool refused;   // the save says no (else it writes the real file in the folder)
    };
    const Case cases[] = {
        {"the level's own file", own, true},
        {"its old temporary name", own.string() + ".tmp", false},
    };
    engine::Resources::SetRoot(root.string());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(own);
        std::ofstream(outside) << "kept";
        fs::create_symlink(outside, c.link);
        EditorSession session;
        session.level = 7;
        session.Load();
        session.map = EditorMap(Map({Brick(1, 1)}));
        std::vector<std::string> problems;
        EXPECT_EQ(EditorSave::Save(session.map, session.target, problems), !c.refused);
        EXPECT_EQ(Read(outside.string()), "kept");
        if (!c.refused) EXPECT_NE(Read(own.string()).find("\"br\""), std::string::npos);
        fs::remove(c.link);
    }
    engine::Resources::SetRoot(realRoot);
    fs::remove_all(root);
    fs::remove(outside);
}

// The path is resolved again when it is written: a link put at it after the editor opened is refused.
TEST_F(EditorMapTest, ALinkPlantedAfterTheEditorOpenedIsRefused) {
    const fs::path root = fs::temp_directory_path() / ("bf_editor_late_" + std::to_string(::getpid()));
    const fs::path outside = root.string() + "-outside.json";
    fs::remove_all(root);
    fs::create_directories(root / "Table" / "Output");
    const EditorSaveTarget target = EditorSave::Resolve(root.string(), 7, "", false);
    ASSERT_FALSE(target.path.empty()) << target.error;
    std::ofstream(outside) << "kept";
    fs::create_symlink(outside, target.path);
    std::vector<std::string> problems;
    EXPECT_FALSE(EditorSave::Save(EditorMap(Map({Brick(1, 1)})), target, problems));
    EXPECT_EQ(Read(outside.string()), "kept");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("not written"), std::string::npos) << problems[0];
    fs::remove_all(root);
    fs::remove(outside);
}
