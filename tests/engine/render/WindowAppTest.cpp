#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/app/AppEvents.h"
#include "engine/app/WindowApp.h"
#include "engine/input/Input.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/Renderer.h"

namespace {

// Runs on SDL's dummy video driver: a real window object with a software framebuffer.
class WindowAppTest : public RenderFixture {
protected:
    void TearDown() override {
        engine::AppEvents::Reset();
        RenderFixture::TearDown();
    }
    static void Push(Uint32 type) {
        SDL_Event e{};
        e.type = type;
        SDL_PushEvent(&e);
    }
};

TEST_F(WindowAppTest, FramesUntilQuitSavingOnTheWay) {
    engine::WindowApp app;
    ASSERT_TRUE(app.Open({})) << SDL_GetError();
    EXPECT_GT(engine::Screen::Width(), 0);
    EXPECT_LT(engine::Screen::Width(), engine::Screen::Height()) << "portrait";
    EXPECT_EQ(engine::Camera::Main().ViewportWidth(), engine::Screen::Width());
    int saves = 0;
    engine::Subscription save(engine::AppEvents::SaveNeeded(), [&] { ++saves; });
    EXPECT_TRUE(app.Frame(1.0f / 60.0f));
    EXPECT_TRUE(app.Frame(1.0f / 60.0f));
    Push(SDL_QUIT);
    EXPECT_FALSE(app.Frame(1.0f / 60.0f));
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(app.Run(), 0) << "a quit already asked for ends the loop at once";
}

// The OS may give no time after these notices: the save is asked for while they are pushed.
TEST_F(WindowAppTest, BackgroundAndTerminateAskForASaveAtOnce) {
    engine::WindowApp app;
    ASSERT_TRUE(app.Open({})) << SDL_GetError();
    int saves = 0;
    engine::Subscription save(engine::AppEvents::SaveNeeded(), [&] { ++saves; });
    Push(SDL_APP_WILLENTERBACKGROUND);
    EXPECT_EQ(saves, 1);
    Push(SDL_APP_TERMINATING);
    EXPECT_EQ(saves, 2);
    Push(SDL_APP_DIDENTERFOREGROUND);
    EXPECT_EQ(saves, 2);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

TEST_F(WindowAppTest, BackKeyReachesListenersThroughTheFrame) {
    engine::WindowApp app;
    ASSERT_TRUE(app.Open({}));
    engine::Input::Get().AddBackListener([&app] {
        app.RequestQuit();
        return true;
    });
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    SDL_PushEvent(&key);
    app.Frame(1.0f / 60.0f);
    EXPECT_TRUE(app.QuitRequested());
}

TEST_F(WindowAppTest, DeviceResetDropsTexturesAndDrawingGoesOn) {
    engine::WindowApp app;
    ASSERT_TRUE(app.Open({}));
    auto* t = TestScene().CreateNode()->AddBehaviour<engine::WorldText>();
    t->text = "reset me";
    app.Frame(1.0f / 60.0f);
    EXPECT_EQ(app.GetRenderer()->Texts().Size(), 1u);
    Push(SDL_RENDER_DEVICE_RESET);
    app.Frame(1.0f / 60.0f);  // dropped, then drawn again in the same frame
    EXPECT_EQ(app.GetRenderer()->Texts().Size(), 1u);
    EXPECT_EQ(app.GetRenderer()->LastFrame().textRenders, 1);
}

}  // namespace
