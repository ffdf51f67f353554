#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/app/AppEvents.h"
#include "engine/app/FrameActivity.h"
#include "engine/app/Time.h"
#include "engine/app/WindowApp.h"
#include "engine/render/RenderFixture.h"

namespace {

// The window on SDL's dummy video driver, with one text that the test moves or leaves alone.
class WindowRestTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        ASSERT_TRUE(app.Open({})) << SDL_GetError();
        label = TestScene().CreateNode();
        label->AddBehaviour<engine::WorldText>()->text = "rest";
    }
    void TearDown() override {
        engine::AppEvents::Reset();
        RenderFixture::TearDown();
    }
    // Frames until the window rests; how many it took.
    int FramesUntilRest() {
        for (int i = 1; i <= 1000; ++i) {
            app.Frame(1.0f / 60.0f);
            if (app.Resting()) return i;
        }
        return -1;
    }
    engine::WindowApp app;
    engine::Node* label = nullptr;
};

TEST_F(WindowRestTest, AStillFrameIsDrawnOnceThenTheWindowRests) {
    app.Frame(1.0f / 60.0f);
    app.Frame(1.0f / 60.0f);
    EXPECT_EQ(app.DrawnFrames(), 1);
    EXPECT_EQ(FramesUntilRest(), engine::WindowApp::kRestAfterFrames - 1);
    EXPECT_EQ(app.DrawnFrames(), 1);
}

TEST_F(WindowRestTest, AChangeIsDrawnInTheFrameItHappensAndEndsTheRest) {
    ASSERT_GT(FramesUntilRest(), 0);
    const long long drawn = app.DrawnFrames();
    label->SetLocalPosition({0.5f, 0, 0});
    app.Frame(1.0f / 60.0f);
    EXPECT_EQ(app.DrawnFrames(), drawn + 1);
    EXPECT_FALSE(app.Resting());
}

TEST_F(WindowRestTest, InputEndsTheRestWithinOneFrame) {
    ASSERT_GT(FramesUntilRest(), 0);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_A;
    SDL_PushEvent(&key);
    app.Frame(1.0f / 60.0f);
    EXPECT_FALSE(app.Resting());
}

TEST_F(WindowRestTest, TheGameCanAskForFramesTheWindowCannotSeeChange) {
    ASSERT_GT(FramesUntilRest(), 0);
    const long long drawn = app.DrawnFrames();
    engine::FrameActivity::Get().RequestRedraw();
    app.Frame(1.0f / 60.0f);
    app.Frame(1.0f / 60.0f);
    EXPECT_EQ(app.DrawnFrames(), drawn + 1) << "one redraw asked, one frame drawn";
    engine::FrameActivity::Get().BeginAnimating();
    for (int i = 0; i < 3 * engine::WindowApp::kRestAfterFrames; ++i) app.Frame(1.0f / 60.0f);
    EXPECT_FALSE(app.Resting());
    EXPECT_EQ(app.DrawnFrames(), drawn + 1 + 3 * engine::WindowApp::kRestAfterFrames);
    engine::FrameActivity::Get().EndAnimating();
    EXPECT_GT(FramesUntilRest(), 0);
}

TEST_F(WindowRestTest, ARestFrameKeepsGameTimeWithTheClock) {
    ASSERT_GT(FramesUntilRest(), 0);
    const engine::Time& t = engine::Time::Get();
    const double before = t.time;
    const double fixedBefore = t.fixedTime;
    app.Frame(0.25f);  // a long rest wait: more than the fixed-step catch-up takes in one step
    EXPECT_NEAR(t.time - before, 0.25, 1e-4);
    EXPECT_NEAR(t.fixedTime - fixedBefore, 0.25, t.fixedDeltaTime);
}

}  // namespace
