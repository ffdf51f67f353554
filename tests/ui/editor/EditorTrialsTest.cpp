// The editor's play-tests read the map being edited, not the file on disk: the casual player's
// games in copies of the process see the unsaved map, and a map the loader refuses plays no game.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/res/Resources.h"
#include "game/BallStage.h"
#include "game/content/DataBrick.h"
#include "ui/editor/EditorMap.h"
#include "ui/editor/EditorTrials.h"

class EditorTrialsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ResetBallFigures();
        engine::Resources::SetRoot(BRICKFALL_SOURCE_DIR "/resources");
        ASSERT_TRUE(Data::Brick::Load());
    }
    void TearDown() override {
        engine::Resources::ClearOverride(kFile);
        EngineFixture::TearDown();
    }
    static EditorTrials::Figures Run(int seeds) {
        EditorTrials trials;
        EXPECT_TRUE(trials.Start(kLevel, seeds, AutoPlayerSkill::Casual()));
        while (!trials.Poll()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return trials.Result();
    }
    static constexpr int kLevel = 1000;
    static inline const std::string kFile = "Table/Output/level_1000.json";
};

TEST_F(EditorTrialsTest, TheCasualGamesPlayTheUnsavedMapAndCountItsClears) {
    // Level 1000 as shipped is beyond a casual player; one soft brick is not.
    EditorMap easy;
    easy.Map().h = 13;
    easy.Map().l = kLevel;
    EditorBrush brush;
    brush.brick.hp = 2;
    ASSERT_TRUE(easy.Apply(brush, 5, 6));
    engine::Resources::SetOverride(kFile, easy.ToText());
    const EditorTrials::Figures f = Run(3);
    EXPECT_EQ(f.played, 3);
    EXPECT_EQ(f.cleared, 3);
    EXPECT_EQ(f.failed, 0);
    EXPECT_EQ(EditorTrials::PlayOne(kLevel, 1, AutoPlayerSkill::Casual()), "CLEAR") << "one game, here";
}

TEST_F(EditorTrialsTest, AMapTheLoaderRefusesIsPlayedByNoGame) {
    engine::Resources::SetOverride(kFile, R"({"l":1000,"h":13,"br":[{"x":11,"y":1,"hp":1,"t":0,"c":0}],"bu":[]})");
    const EditorTrials::Figures f = Run(2);
    EXPECT_EQ(f.played, 0);
    EXPECT_EQ(f.failed, 2) << "each game reports that it could not start";
    EXPECT_EQ(EditorTrials::PlayOne(kLevel, 1, AutoPlayerSkill::Casual()), "");
    engine::Resources::ClearOverride(kFile);
    EXPECT_FALSE(engine::Resources::LoadText(Table::Map::ResourceName(kLevel))->empty()) << "the file is back";
    EXPECT_NE(*engine::Resources::LoadText(Table::Map::ResourceName(kLevel)),
              R"({"l":1000,"h":13,"br":[{"x":11,"y":1,"hp":1,"t":0,"c":0}],"bu":[]})");
}
