#include <gtest/gtest.h>

#include "engine/render/Camera.h"

namespace {

TEST(CameraTest, MapsWorldToPixelsWithYUpAndBack) {
    engine::Camera cam;
    cam.SetViewport(720, 1280);
    cam.orthographicSize = 6.4f;
    cam.center = {3.25f, 3.9f};
    EXPECT_FLOAT_EQ(cam.PixelsPerUnit(), 100.0f);
    EXPECT_NEAR(cam.VisibleSize().x, 7.2f, 1e-4f);
    const engine::Vec2 c = cam.WorldToScreen({3.25f, 3.9f});
    EXPECT_FLOAT_EQ(c.x, 360.0f);
    EXPECT_FLOAT_EQ(c.y, 640.0f);
    // One unit up in the world is 100 pixels up on screen, i.e. a smaller y.
    EXPECT_NEAR(cam.WorldToScreen({3.25f, 4.9f}).y, 540.0f, 1e-3f);
    for (engine::Vec2 p : {engine::Vec2{0, 0}, engine::Vec2{-1.5f, 8.2f}, engine::Vec2{6.5f, -0.4f}}) {
        const engine::Vec2 back = cam.ScreenToWorld(cam.WorldToScreen(p));
        EXPECT_NEAR(back.x, p.x, 1e-4f);
        EXPECT_NEAR(back.y, p.y, 1e-4f);
    }
}

}  // namespace
