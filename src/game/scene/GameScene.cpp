#include "game/scene/GameScene.h"

#include "engine/app/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawables.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "game/aim/TouchManager.h"
#include "game/balls/GameBallManager.h"
#include "game/balls/GameFrame.h"
#include "game/balls/GamePhysicsHost.h"
#include "game/board/GameBrickManager.h"
#include "game/content/GameLayout.h"
#include "game/effects/DeathBeatEffect.h"
#include "game/effects/EndAlertEffect.h"
#include "game/effects/GameEffectManager.h"
#include "game/level/IngameData.h"
#include "game/level/IngameMeta.h"
#include "game/scene/GameManager.h"
#include "util/ScreenFitCameraRate.h"

// Launch speed and stream, chosen together with the fixed step of 1/120 s: at 15 units per
// second a ball crosses the 8.45-unit board in about 0.6 s, so a shot reads as one quick stream;
// six steps between launches (0.05 s, 20 balls a second) space the balls 0.75 units apart, more
// than three ball widths, so the stream is a dotted line, not a rod; a ball moves 0.125 units
// per step, under a ball's diameter, and the swept solver makes tunnelling impossible anyway.

namespace {
engine::Node* MakeAlert(engine::Node& parent) {
    engine::Node* node = parent.CreateChild("AlertDie");
    node->SetActive(false);
    auto* alert = node->AddBehaviour<EndAlertEffect>();
    // The marks stand on the death row at both ends, under the brick in danger rather than on
    // it: while the warning shows, row 0 holds no brick.
    for (float x : {-1.0f, 1.0f}) {
        engine::Node* bar = node->CreateChild("Warning");
        bar->SetPosition({x * 3.2f, GameLayout::kBoardOrigin.y, 0});
        auto* s = bar->AddBehaviour<engine::Sprite>();
        s->path = "effect/end_alert";
        s->sizeWorld = {0.4f, 0.4f};
        s->sortingOrder = 75;
        alert->m_arraySpriteRenderAlert.push_back(s);
    }
    engine::Node* band = node->CreateChild("Band");
    band->SetPosition({0, GameLayout::kBoardOrigin.y + 0.65f, 0});
    auto* fill = band->AddBehaviour<engine::FilledShape>();
    fill->sizeWorld = {7.15f, 0.65f};
    fill->color = engine::Color::Hex(0xff3355, 0.18f);
    fill->sortingOrder = 1;
    return node;
}

// The hints and warnings the state machine switches on and off. The aim guide, the speed-up
// notice and the recall hint are the in-game screen's to draw; these nodes only hold their place.
struct DisplayObjects {
    engine::Node* aimGuide;
    engine::Node* alertDie;
    engine::Node* speedUp;
    engine::Node* retrieve;
};

DisplayObjects MakeDisplayObjects(engine::Node& root) {
    engine::Node* aimGuide = root.CreateChild("AimGuide");
    aimGuide->SetActive(false);
    engine::Node* speedUp = root.CreateChild("SpeedUp");
    speedUp->SetActive(false);
    engine::Node* retrieve = root.CreateChild("RetrieveBallGuide");
    retrieve->SetActive(false);
    return {aimGuide, MakeAlert(root), speedUp, retrieve};
}

// Builds the current scene again, on `level`.
void OpenLevel(int level) {
    if (IngameMeta::Get().openLevel) {
        IngameMeta::Get().openLevel(level);
        return;
    }
    engine::Scene* scene = engine::SceneManager::Get().Current();
    if (scene == nullptr) return;
    const std::string name = scene->Name();
    engine::SceneManager::Get().Register(name, [level](engine::Scene& s) { BuildGameScene(s, level); });
    engine::SceneManager::Get().LoadScene(name);
}

}  // namespace

GameSceneRoot* GameSceneRoot::Find(const engine::Scene& scene) {
    engine::Node* root = scene.Find("Game");
    return root != nullptr ? root->GetBehaviour<GameSceneRoot>() : nullptr;
}

void GameSceneRoot::UseNotices(engine::Node* speedUpNotice, engine::Node* retrieveHint) {
    if (speedUpNotice != nullptr) speedUp = speedUpNotice;
    if (retrieveHint != nullptr) retrieveGuide = retrieveHint;
    if (game != nullptr) game->SetDisplayObjects(aimGuide, alertDie, speedUp, retrieveGuide);
}

void GameSceneRoot::ShowRefused(int level) {
    m_refusedLevel = level > 0 ? level : 1;
    if (balls != nullptr) balls->GetNode()->SetActive(false);
    m_refusedEvent.Invoke();
}

void GameSceneRoot::ListenForTaps() {
    if (m_tapListener != 0) return;
    m_tapListener = engine::Input::Get().AddPointerListener([this](const engine::PointerEvent& e) {
        if (e.id == 0 && e.phase == engine::PointerPhase::Up) m_tapped = true;
        return false;
    });
}

void GameSceneRoot::OnDestroy() {
    // A scene built after this one may have handed over its own level already.
    Data::ReleasePlay(play.get());
    if (m_tapListener != 0) engine::Input::Get().RemoveListener(m_tapListener);
    m_tapListener = 0;
}

void GameSceneRoot::Update(float dtSec) {
    const bool tapped = m_tapped;
    m_tapped = false;
    if (m_refusedLevel > 0 && tapped) OpenLevel(1);
}

bool RunUntilFirstAim(int maxFrames) {
    return engine::HeadlessRunner::RunUntil(
        [] {
            const engine::Scene* scene = engine::SceneManager::Get().Current();
            const GameSceneRoot* root = scene != nullptr ? GameSceneRoot::Find(*scene) : nullptr;
            return root != nullptr && root->play->m_state == GAME_STATE::FIRST;
        },
        maxFrames);
}

void BuildGameScene(engine::Scene& scene, int level) {
    using namespace GameLayout;
    engine::Node* root = scene.CreateNode("Game");
    auto* refs = root->AddBehaviour<GameSceneRoot>();
    refs->play = std::make_unique<Data::LevelInPlay>();
    Data::SetPlay(refs->play.get());
    Controller::Ingame::SetLevel(*refs->play, level);
    refs->physics = root->AddBehaviour<GamePhysicsHost>();
    auto& world = refs->physics->World();
    GameFrame::Build(*root, world);

    refs->effects = GameEffectManager::Create(*root, {kBoardOrigin, 0});
    refs->balls = GameBallManager::Create(*root, world, refs->effects, {0, kBallRootY, 0}, *refs->play);

    engine::Node* board = root->CreateChild("Board");
    engine::Node* rootBlock = board->CreateChild("RootBlock");
    rootBlock->SetPosition({kBoardOrigin, 0});
    engine::Node* rootHide = board->CreateChild("RootHide");
    rootHide->SetActive(false);
    refs->bricks = board->AddBehaviour<GameBrickManager>();
    refs->bricks->SetScene(rootBlock, rootHide, refs->effects, *refs->play);

    refs->touch = root->CreateChild("TouchManager")->AddBehaviour<TouchManager>();
    refs->touch->ListenToInput();
    engine::Camera& cam = engine::Camera::Main();
    cam.center = kCameraCentre;
    cam.background = kBackground;
    root->CreateChild("MainCamera")->AddBehaviour<CameraRate>();

    const DisplayObjects shown = MakeDisplayObjects(*root);
    refs->aimGuide = shown.aimGuide;
    refs->alertDie = shown.alertDie;
    refs->speedUp = shown.speedUp;
    refs->retrieveGuide = shown.retrieve;

    // The state machine goes last and starts when its node is switched on.
    engine::Node* gameNode = root->CreateChild("GameManager");
    gameNode->SetActive(false);
    refs->game = gameNode->AddBehaviour<GameManager>();
    refs->game->SetScene(refs->balls, refs->bricks, refs->effects, refs->touch, *refs->play);
    refs->game->SetDisplayObjects(shown.aimGuide, shown.alertDie, shown.speedUp, shown.retrieve);
    refs->game->SetDeathBeat(DeathBeatEffect::Create(*root, board));
    refs->game->SetHintSource(&world, [balls = refs->balls] { return balls->StartPosition(); });
    gameNode->SetActive(true);
    refs->ListenForTaps();
}
