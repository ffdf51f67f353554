#pragma once
// A fresh game for each test: the real catalogue, a private resource folder for level maps the
// test writes, a board under a test scene, and the scripted ball and instant effect sides.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "InstantEffectSide.h"
#include "ScriptedBallSide.h"
#include "engine/res/Resources.h"
#include "engine/scene/Node.h"
#include "game/balls/GamePhysics.h"
#include "game/content/BrickInk.h"
#include "game/board/GameBrickItem.h"
#include "game/board/GameBrickManager.h"
#include "game/board/GameBuffItem.h"
#include "game/content/DataBrick.h"
#include "game/content/TableMap.h"
#include "game/level/IngameData.h"
#include "game/level/IngameMeta.h"
#include "game/scene/GameManager.h"
#include "support/EngineFixture.h"

class GameplayFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        namespace fs = std::filesystem;
        m_dir = fs::temp_directory_path() / ("bf_gameplay_" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir / "Table" / "Output");
        const fs::path src = fs::path(BRICKFALL_SOURCE_DIR) / "resources" / "Table";
        for (const char* f : {"brick", "brickColor", "brickShape", "brickHpPosi", "brickFace"}) {
            fs::copy_file(src / (std::string(f) + ".json"), m_dir / "Table" / (std::string(f) + ".json"));
        }
        engine::Resources::SetRoot(m_dir.string());
        ASSERT_TRUE(Data::Brick::Load());
        ASSERT_TRUE(BrickInk::Load());
        IngameMeta::Get() = IngameMeta{};
        IngameMeta::Get().playEffect = [this](const std::string& s) { sounds.push_back(s); };
        IngameMeta::Get().openPopup = [this](const PopupRequest& r) { popups.push_back(r.name); };
        GamePhysics::SetColliders(nullptr);
        Controller::Ingame::ClearBoard(Data::Play());
        Data::Play().m_state = GAME_STATE::NONE;
        Data::Play().level = 1;
        Data::Play().enableSplash = false;
        Data::Play().addBallWithBuff = 0;
        Data::Play().enableAddBallWithItem = false;
        Data::Play().brickCombo = 0;
    }

    // A map of these bricks and buffs, `h` rows high.
    static TableMap Map(std::vector<TableGameBrick> br, std::vector<TableGameBuff> bu = {}, int h = 20) {
        TableMap m;
        m.h = h;
        m.br = std::move(br);
        m.bu = std::move(bu);
        return m;
    }

    void TearDown() override {
        EngineFixture::TearDown();
        Controller::Ingame::ClearBoard(Data::Play());
        IngameMeta::Get() = IngameMeta{};
        std::filesystem::remove_all(m_dir);
    }

    void WriteLevel(int level, const std::string& json) {
        std::ofstream(m_dir / (Table::Map::ResourceName(level) + ".json")) << json;
    }

    // A board of the given map, objects placed without the fly-in; breaks and buff touches are
    // recorded (and buffs do what GameManager would do for lasers, when `dispatchLasers`).
    GameBrickManager& MakeBoard(const TableMap& map) {
        Controller::Ingame::SetBlockData(Data::Play(), map);
        engine::Node* root = TestScene().CreateNode("Board");
        engine::Node* blocks = root->CreateChild("Blocks");
        engine::Node* hide = root->CreateChild("Hide");
        board = root->AddBehaviour<GameBrickManager>();
        board->SetScene(blocks, hide, &effects, Data::Play());
        board->Init(
            [this](GameBrickData* b, bool isForce) {
                breaks.push_back(b);
                forced.push_back(isForce);
            },
            [this](GameBuffData* b) {
                touched.push_back(b);
                b->isCollision = true;
                if (dispatchLasers) board->ApplyBuff(b->type, b->posiX, b->posiY);
            });
        board->SetFirst();
        return *board;
    }

    // The whole game on the scene, entered at INIT with the map of Data::Play().level.
    GameManager& StartGame() {
        engine::Node* root = TestScene().CreateNode("Game");
        engine::Node* boardNode = root->CreateChild("Board");
        board = boardNode->AddBehaviour<GameBrickManager>();
        board->SetScene(boardNode->CreateChild("Blocks"), boardNode->CreateChild("Hide"), &effects, Data::Play());
        engine::Node* gmNode = root->CreateChild("GameManager");
        gmNode->SetActive(false);
        game = gmNode->AddBehaviour<GameManager>();
        game->SetScene(&balls, board, &effects, nullptr, Data::Play());
        gmNode->SetActive(true);
        return *game;
    }

    // Runs frames until the state is reached (at most ~10 s of game time).
    bool RunUntilState(GAME_STATE state) {
        return engine::HeadlessRunner::RunUntil([state] { return Data::Play().m_state == state; }, 600);
    }

    static GameTileData* At(int x, int y) { return Data::Play().board.Tile(x, y); }
    static GameBrickData* BrickAt(int x, int y) {
        GameTileData* t = At(x, y);
        return t != nullptr ? t->AsBrick() : nullptr;
    }
    static GameBuffData* BuffAt(int x, int y) {
        GameTileData* t = At(x, y);
        return t != nullptr ? t->AsBuff() : nullptr;
    }
    int Sounds(const std::string& name) const {
        int n = 0;
        for (const auto& s : sounds) n += s == name ? 1 : 0;
        return n;
    }
    int Popups(const std::string& name) const {
        int n = 0;
        for (const auto& s : popups) n += s == name ? 1 : 0;
        return n;
    }

    static TableGameBrick B(int x, int y, int hp, int t = 0, int e = -1, int w = 1, int h = 1, int r = 0) {
        TableGameBrick b;
        b.x = x;
        b.y = y;
        b.hp = hp;
        b.t = t;
        b.e = e;
        b.w = w;
        b.h = h;
        b.r = r;
        b.c = 0;
        return b;
    }
    static TableGameBuff F(int x, int y, BUFF_TYPE type) { return {x, y, static_cast<int>(type)}; }

    std::filesystem::path m_dir;
    InstantEffectSide effects;
    ScriptedBallSide balls;
    GameBrickManager* board = nullptr;
    GameManager* game = nullptr;
    std::vector<GameBrickData*> breaks;
    std::vector<bool> forced;
    std::vector<GameBuffData*> touched;
    bool dispatchLasers = true;
    std::vector<std::string> sounds;
    std::vector<std::string> popups;
};
