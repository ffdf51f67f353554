// Long runs of the automatic player over levels 1-30, and the guide's accuracy against real
// balls. Run with: ctest -L soak
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>

#include "engine/app/Engine.h"
#include "engine/core/Random.h"
#include "engine/res/Resources.h"
#include "game/balls/BallDirectionLine.h"
#include "game/balls/BallLook.h"
#include "game/balls/GameBallItem.h"
#include "game/balls/GameBallManager.h"
#include "game/balls/GamePhysicsHost.h"
#include "game/bot/AutoPlayer.h"
#include "game/content/GameLayout.h"
#include "game/level/IngameData.h"
#include "game/scene/GameScene.h"
#include "support/EngineFixture.h"

using engine::Vec2;

// Plays the game's own levels, so the resource root is set to the source tree and the maps are
// found whatever folder the run starts in.
class BallSoak : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Resources::SetRoot(BRICKFALL_SOURCE_DIR "/resources");
    }
};

TEST_F(BallSoak, TwoThousandShotsAcrossLevelsOneToThirtyAllEnd) {
    int shots = 0, outside = 0, recalls = 0, stuck = 0, games = 0, clears = 0, unplayable = 0;
    float longest = 0;
    // Rounds over the thirty levels repeat until 2000 shots have been played. The last game is
    // counted whole, so the total can go past that. The seed is 1000 * round + level, so round 2,
    // level 5 uses 2005; levels stay below 1000, so no two games share a seed.
    for (std::uint64_t round = 0; shots < 2000; ++round) {
        for (int level = 1; level <= 30 && shots < 2000; ++level) {
            engine::Engine::Get().Reset();
            int recalled = 0;
            const AutoplayResult r =
                PlayLevel(level, 1000 * round + level, 120, [&](GameSceneRoot& root, AutoPlayer& p) {
                    for (GameBallItem* b : root.balls->ShotBalls()) {
                        const engine::Vec3 q = b->GetNode()->Position();
                        // A ball may sink 0.2 below the end line and still count as inside. The
                        // other three sides have no such margin. A stray ball is counted again at
                        // each call that finds it outside, so the total is of sightings, not of
                        // balls.
                        const bool in = q.x >= GameLayout::kLeftWall && q.x <= GameLayout::kRightWall &&
                                        q.y <= GameLayout::kTopWall && q.y >= GameLayout::kEndLine - 0.2f;
                        outside += in ? 0 : 1;
                    }
                    longest = std::max(longest, p.ShotSeconds());
                    // Recalls is a running count for the game, so it is overwritten here and added
                    // to the total once, after the game ends.
                    recalled = p.Recalls();
                    stuck += p.Stuck() ? 1 : 0;
                });
            if (r.result.empty()) {
                // A map the board refuses is the content check's finding, not a ball fault.
                ++unplayable;
                continue;
            }
            shots += r.shots;
            recalls += recalled;
            ++games;
            clears += r.result == "CLEAR" ? 1 : 0;
        }
    }
    std::printf("soak: %d games, %d clears, %d shots, %d recalled, longest shot %.1f s, %d unreadable maps\n", games,
                clears, shots, recalls, longest, unplayable);
    // Unreadable maps are tolerated as long as more games were played than skipped, so a run that
    // tested little cannot pass.
    EXPECT_LT(unplayable, games);
    EXPECT_EQ(outside, 0) << "balls outside the board";
    EXPECT_EQ(stuck, 0) << "games whose state never moved on";
    EXPECT_LT(longest, AutoPlayer::kRecallAfterSec + 2.0f) << "a recalled shot ends at once";
}

namespace {
// A ball body alone in `world` (nothing registered for it): the centre at its first solid contact.
struct FirstBounce {
    // While this is false, no solid contact happened and centre means nothing.
    bool hit = false;
    Vec2 centre;
};

FirstBounce RealFirstBounce(engine::physics::PhysicsWorld& world, Vec2 start, Vec2 direction, float speed) {
    FirstBounce out;
    engine::physics::BallDef def;
    def.position = start;
    def.velocity = direction * speed;
    def.radius = BallLook::Radius();
    // The ball meets walls, blocks and the end line, but its mask leaves out other balls.
    def.collidesWith = world.LayerBit("wall") | world.LayerBit("block") | world.LayerBit("end");
    const auto id = world.CreateBall(def);
    world.SetContactHandler([&](const engine::physics::Contact& c) {
        // Only this ball's first solid contact counts. Triggers do not turn a ball, and a later
        // contact would overwrite the point being measured.
        if (c.isTrigger || out.hit || c.ball != id) return;
        out.hit = true;
        out.centre = world.Position(id);
        // Stops the ball where it touched, so it does not fly on to further contacts.
        world.SetSimulated(id, false);
    });
    // At most 2400 steps of 1/120 second, which is 20 seconds of flight; a ball that meets nothing
    // by then is returned with hit false.
    for (int i = 0; i < 2400 && !out.hit; ++i) world.Step(1.0f / 120.0f);
    // The same world serves all aims of a level, so the ball is removed before the next one is
    // fired.
    world.DestroyBall(id);
    return out;
}
}  // namespace

TEST_F(BallSoak, TheGuidesFirstBounceIsWhereTheFirstBallBounces) {
    // The boards of levels 1-10 after the fly-in, copied into a world that routes no hits.
    double sum = 0, worst = 0;
    int samples = 0;
    for (int level = 1; level <= 10; ++level) {
        engine::Engine::Get().Reset();
        // Fixed seeds make a failing aim come up again on the next run.
        engine::Random::Game().Seed(static_cast<std::uint64_t>(level));
        PlayLevel(level, static_cast<std::uint64_t>(level), 0);
        GameSceneRoot* root = GameSceneRoot::Find(*engine::SceneManager::Get().Current());
        ASSERT_NE(root, nullptr);
        auto& live = root->physics->World();
        engine::physics::PhysicsWorld copy({{-4.5f, -5.0f}, {4.5f, 5.5f}, 0.65f});
        // Ids can have gaps, so the whole range is tried and the empty ones are passed over.
        for (engine::physics::ColliderId id = 1; id < 4096; ++id) {
            if (!live.HasCollider(id)) continue;
            const auto* def = live.Collider(id);
            // Triggers and disabled colliders do not turn a ball, so copying them would only add
            // false bounces.
            if (def->isTrigger || !def->enabled) continue;
            engine::physics::ColliderDef d = *def;
            // Without its node a copied brick has no game object to hit, so it takes no damage and
            // all 100 aims meet the same board.
            d.node = nullptr;
            copy.CreateCollider(d);
        }
        BallDirectionLine* line = root->balls->m_ballLine;
        // The guide is traced in the same copy the real ball flies in, so any distance between
        // them comes from the calculation and not from different boards.
        line->SetWorld(&copy);
        Data::Play().enableGoldenAim = true;  // the guide that sees bricks
        line->ChangeDistance();
        root->balls->SetActiveDirectionLine(true);
        const Vec2 start = line->GetNode()->Position().XY();
        for (int i = 0; i < 100; ++i) {
            // Angles run from 5 to 175 degrees, where 90 is straight up, which leaves out shots
            // that are almost level. A random value of 0.25 gives 47.5 degrees.
            const float deg = 5.0f + engine::Random::Game().Value() * 170.0f;
            const Vec2 d{std::cos(deg * engine::kDegToRad), std::sin(deg * engine::kDegToRad)};
            line->SetDirectionPosition(d, false);
            line->Trace();
            // Point 1 is where the guide puts the first bounce. Aims where the guide or the ball
            // finds none are passed over here, but the sample count at the end still notices them.
            if (!line->Points()[1].isEnable) continue;
            const FirstBounce real = RealFirstBounce(copy, start, d, GameBallManager::kBallSpeed);
            if (!real.hit) continue;
            const double e = (real.centre - line->Points()[1].pos.XY()).Length();
            if (samples == 0)
                std::printf("first aim: guide (%.4f, %.4f), ball (%.4f, %.4f)\n", line->Points()[1].pos.x,
                            line->Points()[1].pos.y, real.centre.x, real.centre.y);
            sum += e;
            worst = std::max(worst, e);
            ++samples;
        }
        // The copy is destroyed at the end of this pass, so the guide has to be pointed back at
        // the live world first.
        line->SetWorld(&live);
    }
    Data::Play().enableGoldenAim = false;
    std::printf("guide accuracy: %d aims, mean %.7f, worst %.7f (half a ball radius: %.3f)\n", samples, sum / samples,
                worst, BallLook::Radius() / 2);
    // Ten levels with 100 aims each; a single aim passed over above makes this fail.
    EXPECT_EQ(samples, 1000);
    EXPECT_LT(worst, BallLook::Radius() / 2);
}

// The figures of the autoplay over levels 1-10 (simulated against wall seconds); prints one
// JSON line per level as the command line does.
TEST_F(BallSoak, AutoplayOverLevelsOneToTen) {
    double sim = 0, wall = 0;
    for (int level = 1; level <= 10; ++level) {
        engine::Engine::Get().Reset();
        // The steady clock cannot jump when the system time is changed, so the measured span is
        // never negative.
        const auto t0 = std::chrono::steady_clock::now();
        const AutoplayResult r = PlayLevel(level, 1, 200);
        const double w = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (r.result.empty()) {
            std::printf("level %d: map not readable\n", level);
            // An unreadable level adds to neither sum, so it does not distort the ratio.
            continue;
        }
        std::printf("%s\n", AutoplayJson(r, w).c_str());
        sim += r.simSeconds;
        wall += w;
    }
    // The ratio says how many times faster than real time the game ran: 300 simulated seconds in 2
    // wall seconds give 150. It is printed and not checked, since it depends on the machine.
    std::printf("autoplay levels 1-10: %.1f sim s in %.2f wall s, ratio %.0f\n", sim, wall, sim / wall);
    EXPECT_GT(sim, 0);
}
