#pragma once
// A game scene's ball side without the board: the physics world, the walls and bottom line, the
// effect manager and the ball manager, all balls waiting at the launch point.

#include "engine/scene/Scene.h"
#include "game/balls/BallLook.h"
#include "game/balls/GameBallItem.h"
#include "game/balls/GameBallManager.h"
#include "game/balls/GameFrame.h"
#include "game/balls/GamePhysicsHost.h"
#include "game/content/GameLayout.h"
#include "game/effects/GameEffectManager.h"
#include "game/level/IngameData.h"
#include "support/EngineFixture.h"

inline void ResetBallFigures() {
    Data::Play().m_state = GAME_STATE::READY;
    Data::Play().enableAddBallWithItem = false;
    Data::Play().enableAddBallWithAds = false;
    Data::Play().enableGoldenAim = false;
    Data::Play().enableSplash = false;
    Data::Play().addBallWithBuff = 0;
    Data::Play().random90 = 0;
    Data::Play().random360 = 0;
    BallLook::SetSelected(0, ConstData::ballSmallRadius);
    BallLook::SetExtraBalls(0, 0);
}

class BallStage : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ResetBallFigures();
        root = TestScene().CreateNode("Game");
        host = root->AddBehaviour<GamePhysicsHost>();
        frame = GameFrame::Build(*root, host->World());
        effects = GameEffectManager::Create(*root, {GameLayout::kBoardOrigin, 0});
        balls = GameBallManager::Create(*root, host->World(), effects, {0, GameLayout::kBallRootY, 0}, Data::Play());
        balls->Init([this] { ++arrivals; });
        balls->SetFirst();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        ResetBallFigures();
    }

    engine::physics::PhysicsWorld& World() { return host->World(); }
    // Runs frames until every ball of the shot is back, at most `seconds` of game time.
    bool RunShot(float seconds = 30.0f) {
        const int before = arrivals;
        return engine::HeadlessRunner::RunUntil([&] { return arrivals > before; }, static_cast<int>(seconds * 60));
    }

    engine::Node* root = nullptr;
    GamePhysicsHost* host = nullptr;
    GameFrame frame;
    GameEffectManager* effects = nullptr;
    GameBallManager* balls = nullptr;
    int arrivals = 0;
};
