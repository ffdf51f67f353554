#include <gtest/gtest.h>

#include "engine/render/ShapeGeometry.h"

namespace {

using engine::Geometry;
using engine::Vec2;
namespace shape = engine::shape;

float MaxDistanceFrom(const Geometry& g, Vec2 c, bool opaque) {
    float d = 0.0f;
    for (const auto& v : g.vertices) {
        if ((v.color.a > 0) != opaque) continue;
        d = std::max(d, engine::Distance(Vec2{v.position.x, v.position.y}, c));
    }
    return d;
}

TEST(ShapeGeometryTest, ConvexFringeFadesOutwardForEitherWinding) {
    const std::vector<Vec2> ccw{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const std::vector<Vec2> cw{{0, 0}, {0, 10}, {10, 10}, {10, 0}};
    for (const auto& pts : {ccw, cw}) {
        Geometry g;
        shape::AppendConvex(pts, engine::Color::White(), g);
        ASSERT_FALSE(g.indices.empty());
        // Opaque corners at the outline, the clear fringe one pixel (diagonally) outside it.
        EXPECT_NEAR(MaxDistanceFrom(g, {5, 5}, true), std::sqrt(50.0f), 1e-3f);
        EXPECT_NEAR(MaxDistanceFrom(g, {5, 5}, false), std::sqrt(50.0f) + std::sqrt(2.0f), 1e-2f);
        for (int i : g.indices) ASSERT_LT(i, static_cast<int>(g.vertices.size()));
    }
}

TEST(ShapeGeometryTest, PolylineHasCoreWidthAndFringe) {
    Geometry g;
    shape::AppendPolyline({{0, 0}, {100, 0}}, 4.0f, engine::Color::White(), g);
    ASSERT_EQ(g.vertices.size(), 8u);
    EXPECT_EQ(g.indices.size(), 18u);
    float coreY = 0.0f;
    float edgeY = 0.0f;
    for (const auto& v : g.vertices) {
        float& widest = v.color.a > 0 ? coreY : edgeY;
        widest = std::max(widest, std::abs(v.position.y));
    }
    EXPECT_FLOAT_EQ(coreY, 2.0f);
    EXPECT_FLOAT_EQ(edgeY, 3.0f);
}

TEST(ShapeGeometryTest, SharpTurnMiterIsCapped) {
    Geometry g;
    shape::AppendPolyline({{0, 0}, {100, 0}, {0, 1}}, 4.0f, engine::Color::White(), g);
    // A nearly reversing line would spike far past the turn without the cap.
    for (const auto& v : g.vertices) EXPECT_LT(v.position.x, 100.0f + 2.0f * 3.0f + 1e-3f);
}

TEST(ShapeGeometryTest, DegenerateInputMakesNothing) {
    Geometry g;
    shape::AppendPolyline({{1, 1}, {1, 1}}, 3.0f, engine::Color::White(), g);
    shape::AppendConvex({{0, 0}, {1, 1}}, engine::Color::White(), g);
    shape::AppendConvex({{0, 0}, {1, 0}, {1, 1}}, engine::Color::Clear(), g);
    EXPECT_TRUE(g.vertices.empty());
    EXPECT_TRUE(g.indices.empty());
}

TEST(ShapeGeometryTest, SubPixelLineFadesInsteadOfVanishing) {
    Geometry g;
    shape::AppendPolyline({{0, 0}, {10, 0}}, 0.5f, engine::Color::White(), g);
    ASSERT_FALSE(g.vertices.empty());
    EXPECT_EQ(g.vertices[1].color.a, 128);
}

TEST(ShapeGeometryTest, RoundedRectStaysInsideItsBox) {
    const auto pts = shape::RectOutline({2.0f, 1.0f}, 0.25f, 4);
    EXPECT_EQ(pts.size(), 20u);
    for (Vec2 p : pts) {
        EXPECT_LE(std::abs(p.x), 1.0f + 1e-5f);
        EXPECT_LE(std::abs(p.y), 0.5f + 1e-5f);
    }
}

}  // namespace
