// The brick and buff objects: looks as drawable data, colliders from the catalogue, reactions.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <utility>

#include "GameplayFixture.h"
#include "engine/app/Engine.h"
#include "game/board/SplashLightningEffect.h"
#include "game/board/SplashLightningEffectItem.h"
#include "game/board/SpriteManager.h"

namespace {

// Colliders without a physics world: keeps every definition by id.
class RecordingColliders : public ColliderService {
public:
    std::map<engine::physics::ColliderId, engine::physics::ColliderDef> live;
    engine::physics::ColliderId next = 1;
    engine::physics::ColliderId Create(const engine::physics::ColliderDef& def) override {
        live[next] = def;
        return next++;
    }
    void Destroy(engine::physics::ColliderId id) override { live.erase(id); }
    void SetEnabled(engine::physics::ColliderId id, bool enabled) override { live[id].enabled = enabled; }
    void SetTransform(engine::physics::ColliderId id, engine::Vec2 p, float) override { live[id].position = p; }
    std::size_t Enabled() const {
        std::size_t n = 0;
        for (const auto& [id, def] : live) n += def.enabled ? 1 : 0;
        return n;
    }
};

constexpr int kCircle = static_cast<int>(BRICK_SHAPE::circle);
constexpr int kTriangle = static_cast<int>(BRICK_SHAPE::triangle);
constexpr int kUnbreakable = static_cast<int>(BRICK_SHAPE::unbreakable);

}  // namespace

class BoardObjectsTest : public GameplayFixture {
protected:
    void SetUp() override {
        GameplayFixture::SetUp();
        GamePhysics::SetColliders(&colliders);
    }
    void TearDown() override {
        GameplayFixture::TearDown();
        GamePhysics::SetColliders(nullptr);
    }
    RecordingColliders colliders;
};

TEST_F(BoardObjectsTest, RoundBrickUsesACircleAndTheSixPointSplashOutline) {
    MakeBoard(Map({B(3, 5, 4, kCircle)}));
    const GameBrickItem* item = BrickAt(3, 5)->brickItem;
    EXPECT_EQ(item->ColliderShape().type, engine::physics::ShapeType::Circle);
    EXPECT_FLOAT_EQ(item->ColliderShape().radius, GameBrickItem::kCircleRadius);
    EXPECT_EQ(item->SplashOutline(), GameBrickItem::SplashCircleOutline());
    ASSERT_EQ(colliders.live.size(), 1u);
    EXPECT_EQ(colliders.live.begin()->second.layer, "block");
    EXPECT_NEAR(colliders.live.begin()->second.position.x, 3 * 0.65f, 1e-5f);
}

TEST_F(BoardObjectsTest, ASplashHitCracklesAlongTheOutlineOfTheWholeBrick) {
    MakeBoard(Map({B(2, 5, 9, 0, -1, 2, 1)}));
    GameBrickItem* item = BrickAt(2, 5)->brickItem;
    auto* outline = item->GetNode()->GetBehaviourInChildren<SplashLightningEffect>();
    ASSERT_NE(outline, nullptr) << "the splash outline is the crackling effect";
    EXPECT_FALSE(outline->GetNode()->ActiveInHierarchy());
    Data::Play().enableSplash = true;
    board->OnCollisionBrick(BrickAt(2, 5));
    EXPECT_TRUE(outline->GetNode()->ActiveInHierarchy());
    ASSERT_EQ(outline->Items().size(), 4u);
    float right = -1e9f;
    for (const SplashLightningEffectItem* edge : outline->Items()) right = std::max(right, edge->m_endPosi.x);
    float outlineRight = -1e9f;
    for (engine::Vec2 p : item->SplashOutline()) outlineRight = std::max(outlineRight, p.x);
    EXPECT_GT(outlineRight, 0.65f);
    EXPECT_NEAR(right, outlineRight, 1e-5f) << "the edge reaches over the second cell";
    Frames(12);
    EXPECT_FALSE(outline->GetNode()->ActiveInHierarchy()) << "shown for the length of the hit";
}

TEST_F(BoardObjectsTest, WideSquareIsStretchedAndCentredOnItsFootprint) {
    MakeBoard(Map({B(2, 5, 9, 0, -1, 3, 1)}));
    const GameBrickItem* item = BrickAt(2, 5)->brickItem;
    EXPECT_NEAR(item->BlockSprite()->sizeWorld.x, 1.93f, 1e-5f);
    EXPECT_NEAR(item->BlockSprite()->sizeWorld.y, 0.63f, 1e-5f);
    EXPECT_NEAR(item->BlockSprite()->GetNode()->LocalPosition().x, 0.64f, 1e-5f);
    EXPECT_NEAR(item->LabelNode()->LocalPosition().x, 0.64f, 1e-5f);
    EXPECT_NEAR(item->LabelNode()->LocalPosition().z, -4.0f, 1e-5f);
    const auto& def = item->ColliderShape();
    ASSERT_EQ(def.points.size(), 4u);
    float minX = 1e9f, maxX = -1e9f;
    for (auto p : def.points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
    }
    EXPECT_NEAR(maxX, 0.315f * 3 + 0.01f, 1e-5f);
    EXPECT_NEAR(minX, -(0.315f * 3 + 0.01f), 1e-5f);
    EXPECT_NEAR(def.position.x, 2 * 0.65f + 0.64f, 1e-5f);  // offset to the middle of the footprint
}

TEST_F(BoardObjectsTest, ATallBrickStillComingInShowsItsPointsInTheRowsOnTheBoard) {
    // A 2 x 3 brick whose lowest row is the top row of the board: two rows are still above it.
    MakeBoard(Map({B(4, 12, 30, 0, -1, 2, 3)}));
    GameBrickItem* item = BrickAt(4, 12)->brickItem;
    Frames(1);
    EXPECT_NEAR(item->LabelNode()->LocalPosition().y, 0.0f, 1e-5f) << "in the one row that is in";
    EXPECT_NEAR(item->LabelNode()->LocalPosition().x, 0.32f, 1e-5f);
    Data::Play().m_state = GAME_STATE::NEXT_ROUND;
    board->SetNextRound();
    ASSERT_TRUE(engine::HeadlessRunner::RunUntil([this] { return !board->IsAdvancing(); }, 300));
    EXPECT_NEAR(item->LabelNode()->LocalPosition().y, 0.32f, 1e-5f) << "between the two rows that are in";
    board->SetNextRound();
    ASSERT_TRUE(engine::HeadlessRunner::RunUntil([this] { return !board->IsAdvancing(); }, 300));
    EXPECT_NEAR(item->LabelNode()->LocalPosition().y, 0.64f, 1e-5f) << "all in: the middle";
}

TEST_F(BoardObjectsTest, TurnedTriangleTakesTheOutlineAndLabelOfItsRotation) {
    MakeBoard(Map({B(1, 5, 4, kTriangle, -1, 1, 1, 2)}));
    const GameBrickItem* item = BrickAt(1, 5)->brickItem;
    const BrickShapeData* shape = Data::Brick::GetBrickShapeData(kTriangle, 2);
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(item->ColliderShape().points, shape->arrayPoints);
    EXPECT_FLOAT_EQ(item->BlockSprite()->GetNode()->LocalEulerAngles().z, 180.0f);
    const BrickHpPosiData* label = Data::Brick::GetBrickHpPosiData(kTriangle, 2);
    EXPECT_EQ(item->LabelNode()->LocalPosition(), label->position);
}

TEST_F(BoardObjectsTest, UnbreakableShowsNoLabelAndItsOwnSprite) {
    TableGameBrick b = B(1, 5, 4, kUnbreakable);
    b.c = 7;
    MakeBoard(Map({b}));
    const GameBrickItem* item = BrickAt(1, 5)->brickItem;
    EXPECT_FALSE(item->LabelNode()->ActiveSelf());
    EXPECT_EQ(item->BlockSprite()->path, "block/Unbreakable");
    EXPECT_EQ(item->SplashSprite()->path, "");
    board->OnCollisionBrick(BrickAt(1, 5));
    EXPECT_EQ(BrickAt(1, 5)->hp, 4);
}

TEST_F(BoardObjectsTest, ColourFollowsTheRampAsPointsFall) {
    TableGameBrick b = B(1, 5, 100);
    b.c = 0;
    MakeBoard(Map({b}));
    GameBrickData* brick = BrickAt(1, 5);
    const auto& ramp = brick->colorData.m_arrayColor;
    GameBrickItem* item = brick->brickItem;
    EXPECT_EQ(item->CurrentColor(), ramp[0]);
    for (int i = 0; i < 10; ++i) board->OnCollisionBrick(brick);  // 90: still the base colour
    EXPECT_EQ(item->CurrentColor(), ramp[0]);
    board->OnCollisionBrick(brick);  // 89
    EXPECT_EQ(item->ColorIndex(), 1);
    EXPECT_EQ(item->CurrentColor(), ramp[1]);
    EXPECT_EQ(item->BlockSprite()->path, SpriteManager::GetBrick(BRICK_TYPE::Cool, BRICK_SHAPE::square, ramp[1]));
    for (int i = 0; i < 30; ++i) board->OnCollisionBrick(brick);  // 59: color_60 (59 to 50)
    EXPECT_EQ(item->ColorIndex(), 4);
    // Bound again (as an undo does) it keeps the colour of its points.
    board->SetFirst();
    EXPECT_EQ(brick->brickItem->ColorIndex(), 4);
}

TEST_F(BoardObjectsTest, HitFlashIsNotRestartedByFastHits) {
    MakeBoard(Map({B(1, 5, 50)}));
    GameBrickItem* item = BrickAt(1, 5)->brickItem;
    item->Hit();
    EXPECT_TRUE(item->IsFlashing());
    Frames(3, 0.03f);  // 0.09 s
    item->Hit();
    Frames(1, 0.03f);  // 0.12 s since the first hit: the flash of the first hit has ended
    EXPECT_FALSE(item->IsFlashing());
    EXPECT_EQ(Sounds("BrickImpact"), 2);
}

// The hit's swell peaks at 0.05 s and the brick is itself again when the flash ends; the splash
// highlight stays 0.1 s after the last hit, so a second hit keeps it on.
TEST_F(BoardObjectsTest, HitFlashAndSplashHighlightRunOnGameTimeAndLeaveTheBrickAsItWas) {
    MakeBoard(Map({B(1, 5, 50)}));
    Data::Play().enableSplash = true;
    GameBrickItem* item = BrickAt(1, 5)->brickItem;
    item->CollisionEffect();
    Frames(3, 0.05f / 3);
    EXPECT_NEAR(item->LabelNode()->LocalScale().x, 1.0f + GameBrickItem::kHitLabelSwell, 1e-3f);
    item->CollisionEffect();
    Frames(4, 0.07f / 4);  // 0.12 s after the first hit, 0.07 s after the second
    EXPECT_TRUE(item->IsSplashShown());
    EXPECT_FALSE(item->IsFlashing());
    EXPECT_EQ(item->LabelNode()->LocalScale(), (engine::Vec3{1, 1, 1}));
    Frames(2, 0.02f);
    EXPECT_FALSE(item->IsSplashShown());
}

// A ball's hit comes inside a physics step, in a frame whose time has already begun: at the end of
// that frame its flash is as far in as that of a hit given just before the frame.
TEST_F(BoardObjectsTest, AHitInsideAPhysicsStepCountsTheFrameItCameIn) {
    MakeBoard(Map({B(1, 5, 50), B(3, 5, 50)}));
    GameBrickItem* inStep = BrickAt(1, 5)->brickItem;
    GameBrickItem* between = BrickAt(3, 5)->brickItem;
    bool hit = false;
    const int hook = engine::Engine::Get().AddFixedStepHook([&](float) {
        if (!std::exchange(hit, true)) inStep->CollisionEffect();
    });
    between->CollisionEffect();
    const float dt = 1.0f / 60.0f;
    Frames(1, dt);
    engine::Engine::Get().RemoveFixedStepHook(hook);
    ASSERT_TRUE(hit) << "the frame ran no physics step";
    const float swellAt = 1.0f + GameBrickItem::kHitLabelSwell * dt / GameBrickItem::kHitPeakSec;
    EXPECT_NEAR(inStep->LabelNode()->LocalScale().x, swellAt, 1e-4f);
    EXPECT_NEAR(between->LabelNode()->LocalScale().x, swellAt, 1e-4f);
}

TEST_F(BoardObjectsTest, ReduceHpDipBottomsOutHalfwayAndEndsAtFullSize) {
    MakeBoard(Map({B(1, 5, 50)}));
    GameBrickItem* item = BrickAt(1, 5)->brickItem;
    engine::Node* root = item->LabelNode()->Parent();
    item->EffectReduceHpItem();
    Frames(5, GameBrickItem::kReduceHpSec / 10);
    EXPECT_NEAR(root->LocalScale().x, 1.0f - GameBrickItem::kReduceHpDip, 1e-3f);
    Frames(5, GameBrickItem::kReduceHpSec / 10);
    EXPECT_EQ(root->LocalScale(), (engine::Vec3{1, 1, 1}));
    EXPECT_EQ(item->AnimationState(), "");
}

TEST_F(BoardObjectsTest, PaletteChangeReloadsEverySpriteOnTheBoard) {
    BRICK_TYPE palette = BRICK_TYPE::Cool;
    IngameMeta::Get().brickPalette = [&] { return palette; };
    IngameMeta::Get().saveBrickPalette = [&](BRICK_TYPE p) { palette = p; };
    MakeBoard(Map({B(1, 5, 5), B(4, 7, 5, kCircle)}));
    Controller::Ingame::SetBrickType(BRICK_TYPE::Passion);
    for (auto [x, y] : {std::pair{1, 5}, {4, 7}}) {
        EXPECT_EQ(BrickAt(x, y)->brickItem->BlockSprite()->path.rfind("block/Passion/", 0), 0u)
            << BrickAt(x, y)->brickItem->BlockSprite()->path;
    }
}

TEST_F(BoardObjectsTest, EventMarksByEvent) {
    const int lr = static_cast<int>(BRICK_EVENT_TYPE::bomb_left_right);
    const int cross = static_cast<int>(BRICK_EVENT_TYPE::bomb_4direction);
    const int gift = static_cast<int>(BRICK_EVENT_TYPE::gift);
    const int laser = static_cast<int>(BRICK_EVENT_TYPE::laser);
    MakeBoard(Map({B(1, 5, 5, 0, lr), B(2, 5, 5, 0, cross), B(3, 5, 5, 0, gift), B(4, 5, 5, 0, laser)}));
    auto item = [](int x) { return BrickAt(x, 5)->brickItem; };
    EXPECT_EQ(item(1)->EventMark()->path, "eventbrick/event_01");
    EXPECT_TRUE(item(1)->ArrowHorizontal()->ActiveSelf());
    EXPECT_FALSE(item(1)->ArrowVertical()->ActiveSelf());
    EXPECT_TRUE(item(2)->ArrowVertical()->ActiveSelf());
    EXPECT_FALSE(item(3)->EventMark()->GetNode()->ActiveSelf());
    EXPECT_EQ(item(4)->EventMark()->path, "eventbrick/event_10");
    EXPECT_TRUE(item(4)->LaserGlow()->ActiveSelf());
}

TEST_F(BoardObjectsTest, CollidersFollowTheBoardAndGoBackToThePool) {
    MakeBoard(Map({B(1, 5, 1), B(2, 6, 5)}));
    EXPECT_EQ(colliders.Enabled(), 2u);
    board->OnCollisionBrick(BrickAt(1, 5));
    EXPECT_EQ(colliders.Enabled(), 1u);
    Data::Play().m_state = GAME_STATE::NEXT_ROUND;
    board->SetNextRound();
    ASSERT_TRUE(engine::HeadlessRunner::RunUntil([this] { return !board->IsAdvancing(); }, 300));
    const GameBrickItem* item = BrickAt(2, 5)->brickItem;
    EXPECT_NEAR(item->ColliderShape().position.y, 5 * 0.65f, 1e-4f);
}

TEST_F(BoardObjectsTest, BuffLooksTagsAndTriggers) {
    MakeBoard(Map({B(0, 10, 5)},
                  {F(1, 5, BUFF_TYPE::ADD_BALL_2), F(2, 5, BUFF_TYPE::RANDOM_90), F(3, 5, BUFF_TYPE::RANDOM_360),
                   F(4, 5, BUFF_TYPE::LASER_X), F(5, 5, BUFF_TYPE::LASER_UPDOWN), F(6, 5, BUFF_TYPE::SPLASH_ENERGY),
                   F(7, 5, BUFF_TYPE::LASER_CIRCLE)}));
    auto item = [](int x) { return BuffAt(x, 5)->buffItem; };
    EXPECT_EQ(item(1)->BuffSprite()->path, "buffbrick/buff_02");
    EXPECT_TRUE(item(1)->AddBallMark()->ActiveSelf());
    EXPECT_EQ(item(2)->GetNode()->Tag(), "RANDOM_90");
    EXPECT_TRUE(item(2)->Aim90()->ActiveSelf());
    EXPECT_EQ(item(3)->GetNode()->Tag(), "RANDOM_360");
    EXPECT_FALSE(item(3)->BuffSprite()->GetNode()->ActiveSelf());
    EXPECT_TRUE(item(3)->Cannon()->ActiveSelf());
    EXPECT_FLOAT_EQ(item(4)->LaserVertical()->LocalEulerAngles().z, 45.0f);
    EXPECT_FLOAT_EQ(item(4)->LaserHorizontal()->LocalEulerAngles().z, 135.0f);
    EXPECT_FALSE(item(5)->LaserHorizontal()->ActiveSelf());
    EXPECT_TRUE(item(6)->SplashEnergy()->ActiveSelf());
    EXPECT_EQ(item(6)->GetNode()->Tag(), "Untagged");
    EXPECT_TRUE(item(7)->Tornado()->ActiveSelf());
    for (int x = 1; x <= 7; ++x) {
        EXPECT_TRUE(item(x)->ColliderShape().isTrigger);
        EXPECT_EQ(item(x)->ColliderShape().tag, item(x)->GetNode()->Tag());
    }
    Frames(30);
    EXPECT_FLOAT_EQ(item(2)->Aim90()->LocalEulerAngles().z, Data::Play().random90);
}

TEST_F(BoardObjectsTest, WhirlBurstSpeedsUpThenSettles) {
    MakeBoard(Map({B(0, 10, 5)}, {F(5, 5, BUFF_TYPE::LASER_CIRCLE)}));
    GameBuffItem* item = BuffAt(5, 5)->buffItem;
    EXPECT_FLOAT_EQ(item->TornadoSpeed(), 100.0f);
    item->Touch();
    EXPECT_TRUE(item->TornadoBurst()->ActiveSelf());
    EXPECT_FLOAT_EQ(item->TornadoSpeed(), 3000.0f);
    Frames(60);  // 1 s: half way through the slow-down
    EXPECT_LT(item->TornadoSpeed(), 3000.0f);
    EXPECT_GT(item->TornadoSpeed(), 100.0f);
    Frames(60);
    EXPECT_FLOAT_EQ(item->TornadoSpeed(), 100.0f);
    EXPECT_FALSE(item->TornadoBurst()->ActiveSelf());
}

TEST_F(BoardObjectsTest, TwoBallsOnAnAddBallBuffInOneFrameGetItOnce) {
    MakeBoard(Map({B(0, 10, 5)}, {F(5, 5, BUFF_TYPE::ADD_BALL_1)}));
    dispatchLasers = false;
    GameBuffData* buff = BuffAt(5, 5);
    GameBuffItem* item = buff->buffItem;
    // What GameManager does on the first touch: the buff leaves the board.
    board->OnCollisionBuff(buff);
    board->AddRemoveBuff(buff);
    item->Touch();
    board->OnCollisionBuff(buff);
    EXPECT_EQ(touched.size(), 1u);
}

TEST_F(BoardObjectsTest, ContactRoutingTellsTheBallFirstThenTheBrick) {
    struct Ball : ContactReceiver {
        GameBrickData* brick = nullptr;
        int hpSeen = -1;
        void OnBallContact(const engine::physics::Contact&) override { hpSeen = brick->hp; }
    } ball;
    MakeBoard(Map({B(1, 5, 3)}));
    ball.brick = BrickAt(1, 5);
    ASSERT_EQ(colliders.live.size(), 1u);
    GamePhysics::RegisterBall(7, &ball);
    engine::physics::Contact c;
    c.ball = 7;
    c.collider = colliders.live.begin()->first;
    GamePhysics::Route(c);
    EXPECT_EQ(ball.hpSeen, 3);
    EXPECT_EQ(ball.brick->hp, 2);
    GamePhysics::UnregisterBall(7);
    c.collider = 999;  // an unknown collider (a wall) reaches nobody on the board
    GamePhysics::Route(c);
    EXPECT_EQ(ball.brick->hp, 2);
}

// The screens' icons: the item's number is written with two digits from 1, the others as they are,
// and each names a packaged picture.
TEST_F(BoardObjectsTest, IconLookupsNamePackagedPictures) {
    const std::pair<std::string, const char*> cases[] = {
        {SpriteManager::GetItem(ITEM_TYPE::REDUCE_HP), "item/item_icon_01"},
        {SpriteManager::GetItem(ITEM_TYPE::GOLDEN_AIM), "item/item_icon_04"},
        {SpriteManager::GetGemIcon(SpriteManager::kRewardGem), "Gemstones/Gemstone1"},
        {SpriteManager::GetBallIcon(0), "balls/ball_0"},
        {SpriteManager::GetBallIcon(12), "balls/ball_12"},
    };
    for (const auto& [path, want] : cases) {
        EXPECT_EQ(path, want);
        EXPECT_TRUE(std::filesystem::is_regular_file(std::string(BRICKFALL_TEST_RES_DIR) + "/Sprites/" + path + ".png"))
            << path;
    }
}

TEST_F(BoardObjectsTest, EverySpritePathIsListed) {
    const auto paths = SpriteManager::AllPaths();
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "block/Pastel/brick_9_5"), 1);
    EXPECT_EQ(SpriteManager::GetBrick(BRICK_TYPE::Cool, BRICK_SHAPE::open_and_close, BRICK_COLOR_TYPE::green),
              "block/Cool/brick_2_1");
    EXPECT_EQ(SpriteManager::GetSplash(BRICK_SHAPE::open_and_close), "block/SkillEffect01");
    EXPECT_EQ(SpriteManager::GetEvent(BRICK_EVENT_TYPE::gems), "eventbrick/event_08");
    EXPECT_EQ(SpriteManager::GetEvent(BRICK_EVENT_TYPE::gift), "");
    // docs/sprites-gameplay.md lists the same paths, one per line in backticks.
    std::ifstream doc(std::string(BRICKFALL_SOURCE_DIR) + "/docs/sprites-gameplay.md");
    std::stringstream text;
    text << doc.rdbuf();
    for (const auto& p : paths) EXPECT_NE(text.str().find("`" + p + "`"), std::string::npos) << p;
}
