#include "game/scene/GameScene.h"

#include "engine/app/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/res/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "game/aim/TouchManager.h"
#include "game/balls/GameBallManager.h"
#include "game/balls/GameFrame.h"
#include "game/balls/GamePhysicsHost.h"
#include "game/board/GameBrickManager.h"
#include "game/content/TableMap.h"
#include "game/effects/EndAlertEffect.h"
#include "game/effects/GameEffectManager.h"
#include "game/level/IngameData.h"
#include "game/level/IngameMeta.h"
#include "game/scene/GameLayout.h"
#include "game/scene/GameManager.h"
#include "util/ScreenFitCameraRate.h"

// Launch speed and stream, chosen together with the fixed step of 1/120 s: at 15 units per
// second a ball crosses the 8.45-unit board in about 0.6 s, so a shot reads as one quick stream;
// six steps between launches (0.05 s, 20 balls a second) space the balls 0.75 units apart, more
// than three ball widths, so the stream is a dotted line, not a rod; a ball moves 0.125 units
// per step, under a ball's diameter, and the swept solver makes tunnelling impossible anyway.

namespace {
engine::Node* MakeText(engine::Node& parent, const char* name, engine::Vec3 at, const char* text, float height,
                       engine::Color color) {
    engine::Node* node = parent.CreateChild(name);
    node->SetPosition(at);
    auto* t = node->AddBehaviour<engine::WorldText>();
    t->text = text;
    t->heightWorld = height;
    t->color = color;
    t->sortingOrder = 80;
    return node;
}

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

// The hints and warnings the state machine switches on and off, and the plain status lines.
struct DisplayObjects {
    engine::Node* aimGuide;
    engine::Node* alertDie;
    engine::Node* speedUp;
    engine::Node* retrieve;
};

DisplayObjects MakeDisplayObjects(engine::Node& root, GameSceneRoot& refs) {
    using namespace GameLayout;
    engine::Node* aimGuide = MakeText(root, "AimGuide", {0, -1.0f, 0}, "Drag to aim, release to shoot", 0.28f,
                                      engine::Color::Hex(0xffffff, 0.85f));
    aimGuide->SetActive(false);
    engine::Node* speedUp =
        MakeText(root, "SpeedUp", {2.9f, kEndLine - 0.45f, 0}, "x2", 0.3f, engine::Color::Hex(0xffd166));
    speedUp->SetActive(false);
    engine::Node* retrieve = MakeText(root, "RetrieveBallGuide", {0, kEndLine - 0.45f, 0}, "Tap to call the balls back",
                                      0.24f, engine::Color::Hex(0x9fe8ff));
    retrieve->SetActive(false);
    refs.retrieveGuide = retrieve;
    refs.overlay = MakeText(root, "Overlay", {0, kTopWall + 0.55f, 0}, "", 0.3f, engine::Color::White())
                       ->GetBehaviour<engine::WorldText>();
    refs.hint = MakeText(root, "EndHint", {0, kCameraCentre.y, 0}, "", 0.36f, engine::Color::Hex(0xffd166))
                    ->GetBehaviour<engine::WorldText>();
    refs.hint->GetNode()->SetActive(false);
    return {aimGuide, MakeAlert(root), speedUp, retrieve};
}

// Asked quietly first: a level not written yet is no fault worth a log line here.
bool HasPlayableMap(int level) {
    return level <= ConstData::levelCount && engine::Resources::Exists(Table::Map::ResourceName(level) + ".json") &&
           Table::Map::GetTableMap(level).has_value();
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

void GameSceneRoot::ShowHint(const std::string& text) {
    if (hint == nullptr) return;
    hint->text = text;
    hint->GetNode()->SetActive(!text.empty());
}

void GameSceneRoot::ShowRefused(int level) {
    m_refusedLevel = level > 0 ? level : 1;
    if (balls != nullptr) balls->GetNode()->SetActive(false);
    if (overlay != nullptr) overlay->text = "Level " + std::to_string(m_refusedLevel) + " is not ready";
    ShowHint("Tap for level 1");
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
    if (m_refusedLevel > 0) {
        if (tapped) OpenLevel(1);
        return;
    }
    const GAME_STATE state = play->m_state;
    const int level = play->level;
    // Until the in-game screen has its recall button, a tap while the hint shows recalls.
    if (tapped && state == GAME_STATE::SHOT && game != nullptr && retrieveGuide != nullptr &&
        retrieveGuide->ActiveSelf()) {
        game->RetrieveBall();
    }
    // Until the result popup exists: a won level leads on to the next one that has a map, a lost
    // one is played again.
    const bool won = state == GAME_STATE::CLEAR;
    const bool over = won || state == GAME_STATE::DIE;
    if (over && m_nextLevel == 0) {
        m_nextLevel = won && HasPlayableMap(level + 1) ? level + 1 : level;
    }
    // The lines are written again only when what they show changed, not every frame.
    const Shown now{level, play->score, state};
    if (now != m_shown) {
        m_shown = now;
        if (overlay != nullptr) {
            overlay->text = "Level " + std::to_string(level) + "   Score " + std::to_string(now.score) + "   " +
                            GameStateName(state);
        }
        ShowHint(!over ? "" : m_nextLevel != level ? "Tap for the next level" : "Tap to play again");
    }
    if (over && tapped) OpenLevel(m_nextLevel);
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

    const DisplayObjects shown = MakeDisplayObjects(*root, *refs);

    // The state machine goes last and starts when its node is switched on.
    engine::Node* gameNode = root->CreateChild("GameManager");
    gameNode->SetActive(false);
    refs->game = gameNode->AddBehaviour<GameManager>();
    refs->game->SetScene(refs->balls, refs->bricks, refs->effects, refs->touch, *refs->play);
    refs->game->SetDisplayObjects(shown.aimGuide, shown.alertDie, shown.speedUp, shown.retrieve);
    refs->game->SetHintSource(&world, [balls = refs->balls] { return balls->StartPosition(); });
    gameNode->SetActive(true);
    refs->ListenForTaps();
}
