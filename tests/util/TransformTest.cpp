#include <gtest/gtest.h>

#include "support/EngineFixture.h"
#include "util/Transform.h"

using engine::Node;
using engine::Vec2;
using engine::Vec3;
namespace T = Util::Transform;

class TransformTest : public EngineFixture {
protected:
    Node* MakeRoot() {
        Node* root = TestScene().CreateNode("root");
        root->SetLocalPosition({5, 1, 0});
        root->SetLocalScale({2, 2, 1});
        return root;
    }
    Node* MakeTarget() {
        Node* n = TestScene().CreateNode("target");
        n->SetLocalPosition({9, 9, 9});
        n->SetLocalEulerAngles({0, 0, 45});
        n->SetLocalScale({3, 3, 3});
        return n;
    }
};

TEST_F(TransformTest, SetParentResetsTheLocalTransform) {
    Node* root = MakeRoot();
    Node* n = MakeTarget();
    T::SetParent(n, root);
    EXPECT_EQ(n->Parent(), root);
    EXPECT_EQ(n->LocalPosition(), (Vec3{}));
    EXPECT_EQ(n->LocalEulerAngles(), (Vec3{}));
    EXPECT_EQ(n->LocalScale(), (Vec3{1, 1, 1}));
}

TEST_F(TransformTest, SetParentTakesThePositionAsWorldOrLocal) {
    Node* root = MakeRoot();
    Node* a = MakeTarget();
    Node* b = MakeTarget();
    T::SetParent(a, root, true, {7, 3, 0});
    EXPECT_EQ(a->LocalPosition(), (Vec3{1, 1, 0}));
    EXPECT_EQ(a->Position(), (Vec3{7, 3, 0}));
    EXPECT_EQ(a->LocalScale(), (Vec3{1, 1, 1}));
    T::SetParent(b, root, false, {1, 2, 0}, {0, 0, 30}, {2, 2, 2});
    EXPECT_EQ(b->LocalPosition(), (Vec3{1, 2, 0}));
    EXPECT_EQ(b->LocalEulerAngles(), (Vec3{0, 0, 30}));
    EXPECT_EQ(b->LocalScale(), (Vec3{2, 2, 2}));
    a->SetLocalPosition({1, 1, 4});
    T::SetZeroLocalPosZ(a);
    EXPECT_EQ(a->LocalPosition(), (Vec3{1, 1, 0}));
}

TEST(TransformAngles, AnglesAreInDegreesFromThePositiveX) {
    struct Case {
        Vec2 from, to;
        float degrees;
    };
    const Case cases[] = {
        {{0, 0}, {1, 1}, 45.0f}, {{1, 1}, {1, 3}, 90.0f}, {{2, 0}, {0, 0}, 180.0f}, {{0, 0}, {1, -1}, -45.0f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(T::GetAngle(c.from.x, c.from.y, c.to.x, c.to.y), c.degrees, 1e-4f);
        EXPECT_NEAR(T::GetAngle(Vec3(c.from), Vec3(c.to)), c.degrees, 1e-4f);
        EXPECT_NEAR(T::GetAngleFromDirection(c.to - c.from), c.degrees, 1e-4f);
        const Vec2 unit = T::GetPosFromAngle(c.degrees);
        const Vec2 dir = (c.to - c.from).Normalized();
        EXPECT_NEAR(unit.x, dir.x, 1e-5f);
        EXPECT_NEAR(unit.y, dir.y, 1e-5f);
    }
    EXPECT_FLOAT_EQ(T::GetRadianFromAngle(180.0f), 180.0f * 0.017453292f);
}
