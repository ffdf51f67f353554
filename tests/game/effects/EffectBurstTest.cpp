// The burst effects play from one recipe table: each kind shows its art and its pieces.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Drawables.h"
#include "engine/scene/Node.h"
#include "game/effects/BlockExplosionEffect.h"
#include "game/effects/BlockForceExplosionEffect.h"
#include "game/effects/EffectBoom.h"
#include "game/effects/EffectTarget.h"
#include "support/EngineFixture.h"

namespace {
struct Shown {
    std::string art;
    int pieces = 0;
    int tinted = 0;  // pieces in the brick's colour
};

Shown Look(const engine::Node& n, engine::Color tint) {
    Shown s;
    if (auto* art = n.GetBehaviour<engine::Sprite>()) s.art = art->path;
    for (const auto& c : n.Children()) {
        auto* shape = c->GetBehaviour<engine::FilledShape>();
        if (shape == nullptr) continue;
        ++s.pieces;
        s.tinted += shape->color == tint ? 1 : 0;
    }
    return s;
}
}  // namespace

class EffectBurstTest : public EngineFixture {};

TEST_F(EffectBurstTest, EachKindShowsItsArtAndPieces) {
    const engine::Color tint = engine::Color::Hex(0x3366cc);
    engine::Node* root = TestScene().CreateNode("Effects");
    auto* square = BlockExplosionEffect::Create(*root);
    square->ShowEffect(BRICK_SHAPE::square, tint);
    auto* force = BlockForceExplosionEffect::Create(*root);
    force->ShowEffect();
    auto* boom = EffectBoom::Create(*root);
    boom->ShowEffect();
    auto* target = EffectTarget::Create(*root);
    target->ShowEffect();

    const Shown s = Look(*square->GetNode(), tint);
    EXPECT_EQ(s.art, "effect/explosion_square");
    EXPECT_EQ(s.pieces, 8);
    EXPECT_EQ(s.tinted, 8);
    EXPECT_EQ(square->GetNode()->GetBehaviour<engine::Sprite>()->color, tint);
    EXPECT_EQ(Look(*force->GetNode(), tint).art, "effect/force_explosion");
    EXPECT_EQ(Look(*force->GetNode(), tint).pieces, 9);  // eight shards and the flash
    EXPECT_EQ(Look(*boom->GetNode(), tint).art, "effect/boom");
    EXPECT_EQ(Look(*boom->GetNode(), tint).pieces, 11);  // the fireball and ten sparks
    EXPECT_EQ(Look(*target->GetNode(), tint).pieces, 2);

    // Shards fly out and the bursts go after their second; the target stays until its missile lands.
    Frames(70);
    EXPECT_EQ(root->ChildCount(), 1u);
}
