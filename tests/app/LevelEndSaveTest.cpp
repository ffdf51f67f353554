// A real game on a real file store: once the level is won, the file on disk already holds the
// win, so a kill right after the clear loses nothing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/StartOrder.h"
#include "data/MetaFixture.h"
#include "data/SaveLifecycle.h"
#include "engine/app/Engine.h"
#include "engine/prefs/FilePrefs.h"
#include "engine/scene/SceneManager.h"
#include "game/bot/AutoPlayer.h"
#include "game/content/DataBrick.h"
#include "game/level/IngameData.h"

namespace fs = std::filesystem;

class LevelEndSaveTest : public MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        engine::Engine::Get().Reset();
        m_dir = fs::temp_directory_path() / ("brickfall-save-" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        fs::remove_all(CloudDir());
        engine::Prefs::Install(std::make_unique<engine::FilePrefs>(m_dir.string()));
        engine::Resources::SetRoot(BRICKFALL_TEST_RES_DIR);
        // The game writes its documents only through the save point, as the app installs it.
        SaveLifecycle::Install(profile());
    }
    void TearDown() override {
        engine::Engine::Get().Reset();
        Data::Brick::Clear();
        MetaFixture::TearDown();
        fs::remove_all(m_dir);
        // The desktop game service keeps its cloud beside the preferences.
        fs::remove_all(CloudDir());
    }
    fs::path CloudDir() const { return m_dir.string() + "-cloud"; }
    // What another process would read: the file itself, not the store in memory.
    nlohmann::json Document(const std::string& key) const {
        std::ifstream in(m_dir / "prefs.json");
        std::stringstream text;
        text << in.rdbuf();
        const nlohmann::json all = nlohmann::json::parse(text.str(), nullptr, false);
        if (all.is_discarded() || !all.contains(key) || !all[key].is_string()) return {};
        return nlohmann::json::parse(all[key].get<std::string>(), nullptr, false);
    }
    fs::path m_dir;
};

TEST_F(LevelEndSaveTest, AfterClearTheFileOnDiskHoldsTheWin) {
    std::string error;
    ASSERT_TRUE(brickfall::RunStartSteps(brickfall::StartSteps({}), &error)) << error;
    const AutoplayResult r = PlayLevel(1, 1, 60);
    ASSERT_EQ(r.result, "CLEAR");

    const nlohmann::json levels = Document("level");
    ASSERT_TRUE(levels.is_array()) << levels.dump();
    bool won = false;
    int stars = 0;
    for (const auto& l : levels) {
        if (l.value("level", 0) != 1) continue;
        won = l.value("state", 0) == static_cast<int>(LEVEL_STATE::COMPLETE);
        stars = l.value("star", 0);
    }
    EXPECT_TRUE(won) << levels.dump();
    EXPECT_GE(stars, 1);
    EXPECT_EQ(Document("userData").value("clearLevel", 0), 1) << "the first clear is counted on disk";
}
