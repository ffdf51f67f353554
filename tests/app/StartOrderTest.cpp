// Start-up in its binding order, and what the order protects: a broken table (the brick
// catalogue included) stops start-up before any saved document is read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/StartOrder.h"
#include "data/MetaFixture.h"
#include "data/Profile.h"
#include "game/content/DataBrick.h"
#include "text/TranslateManager.h"

namespace fs = std::filesystem;

class StartOrderTest : public MetaFixture {
protected:
    void TearDown() override {
        Data::Brick::Clear();
        if (!m_dir.empty()) fs::remove_all(m_dir);
        MetaFixture::TearDown();
    }
    // A copy of the packaged tables with one file replaced.
    void UseTablesWith(const std::string& file, const std::string& text) {
        m_dir = fs::temp_directory_path() / ("brickfall-start-" + std::to_string(::getpid()));
        fs::create_directories(m_dir / "Table");
        for (const auto& e : fs::directory_iterator(fs::path(BRICKFALL_SOURCE_DIR) / "resources" / "Table")) {
            if (e.is_regular_file()) fs::copy_file(e.path(), m_dir / "Table" / e.path().filename());
        }
        std::ofstream(m_dir / "Table" / file, std::ios::trunc) << text;
        engine::Resources::SetRoot(m_dir.string());
    }
    std::vector<std::string> Run(bool* ok, std::string* error) {
        std::vector<std::string> trace;
        *ok = brickfall::RunStartSteps(brickfall::StartSteps({}), error,
                                       [&trace](const char* name) { trace.emplace_back(name); });
        return trace;
    }
    fs::path m_dir;
};

TEST_F(StartOrderTest, TablesThenSavesThenDataThenServicesThenRulesThenText) {
    engine::Prefs::Get().SetString("setting", R"({"language":8})");
    bool ok = false;
    std::string error;
    const std::vector<std::string> trace = Run(&ok, &error);
    ASSERT_TRUE(ok) << error;
    const std::vector<std::string> expected = {
        "Table.LoadData",        "Save.LoadData",
        "Data.LoadData",         "InitSDK",
        "Controller.Init",       "Controller.Ingame.SetBrickType",
        "TranslateManager.Init", "TranslateManager.SetLanguageData",
    };
    EXPECT_EQ(trace, expected);
    EXPECT_TRUE(Data::Brick::IsLoaded()) << "the brick catalogue loads with the other tables";
    EXPECT_EQ(TranslateManager::Instance().Current(), LANGUAGE_TYPE::TH) << "the saved language, read before the text";
}

TEST_F(StartOrderTest, ThePendingGemsOfTheLastRunAreSettledFromTheSavedDocument) {
    // Controller.Init must run after the saves and the runtime data, or the gems are lost.
    engine::Prefs::Get().SetString("userData", R"({"gem":10,"prevGem":25})");
    bool ok = false;
    std::string error;
    Run(&ok, &error);
    ASSERT_TRUE(ok) << error;
    EXPECT_EQ(User().gem, 35);
    EXPECT_EQ(User().prevGem, 0);
}

TEST_F(StartOrderTest, ABrokenBrickTableStopsStartUpBeforeTheSaves) {
    struct Case {
        const char* file;
        const char* text;
    };
    for (const Case c : {Case{"brick.json", "{ not json"}, Case{"brickColor.json", "[{\"code\": }"},
                         Case{"item.json", "{ not json"}}) {
        SCOPED_TRACE(c.file);
        ResetHolders();
        Data::Brick::Clear();
        UseTablesWith(c.file, c.text);
        bool ok = true;
        std::string error;
        const std::vector<std::string> trace = Run(&ok, &error);
        EXPECT_FALSE(ok);
        EXPECT_EQ(trace, std::vector<std::string>{"Table.LoadData"});
        EXPECT_NE(error.find(std::string("Table/") + fs::path(c.file).stem().string()), std::string::npos) << error;
        EXPECT_EQ(ProfileInPlay().data.user.userData.saveData, nullptr) << "no saved document was read";
        fs::remove_all(m_dir);
    }
}
