#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputSubscription.h"
#include "engine/render/RenderFixture.h"

namespace {

using engine::Input;
using engine::PointerEvent;
using engine::PointerPhase;

class InputTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        engine::Screen::SetSize(720, 1280);
        engine::Camera::Main().SetViewport(720, 1280);
        engine::Camera::Main().center = {3.25f, 3.9f};
        Input::Get().AddPointerListener([this](const PointerEvent& e) {
            seen.push_back(e);
            return true;
        });
    }
    std::vector<PointerEvent> seen;
};

TEST_F(InputTest, InjectedWorldPointsArriveInWorldAndCanvasUnitsAtTheNextFrame) {
    Input::Get().InjectWorld(PointerPhase::Down, 0, {3.25f, 0.0f});
    Input::Get().InjectWorld(PointerPhase::Drag, 0, {4.0f, 1.0f});
    EXPECT_TRUE(seen.empty());
    Frames(1);
    Input::Get().InjectWorld(PointerPhase::Up, 0, {5.0f, 2.0f});
    Frames(1);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].phase, PointerPhase::Down);
    EXPECT_NEAR(seen[1].world.x, 4.0f, 1e-4f);
    EXPECT_NEAR(seen[1].world.y, 1.0f, 1e-4f);
    EXPECT_NEAR(seen[0].canvas.x, 360.0f, 1e-3f);
    EXPECT_NEAR(seen[0].canvas.y, 640.0f - 390.0f, 1e-3f);
    EXPECT_EQ(seen[2].phase, PointerPhase::Up);
    EXPECT_FALSE(Input::Get().IsPointerDown(0));
}

TEST_F(InputTest, MovesWithoutAPressAndStrayUpsAreIgnored) {
    Input::Get().InjectScreen(PointerPhase::Drag, 0, {10, 10});  // a hovering mouse
    Input::Get().InjectScreen(PointerPhase::Up, 0, {10, 10});
    Frames(1);
    EXPECT_TRUE(seen.empty());
}

TEST_F(InputTest, ASecondDownWithoutUpEndsTheFirstGesture) {
    Input::Get().InjectScreen(PointerPhase::Down, 0, {10, 10});
    Input::Get().InjectScreen(PointerPhase::Down, 0, {20, 20});
    Frames(1);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[1].phase, PointerPhase::Up);
    EXPECT_EQ(seen[2].phase, PointerPhase::Down);
}

SDL_Event Finger(Uint32 type, SDL_TouchID touch, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

TEST_F(InputTest, SdlFingersAndMouseBecomePointersInOutputPixels) {
    auto& in = Input::Get();
    EXPECT_TRUE(in.HandleSdlEvent(Finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 0, 0.5f, 0.25f), 720, 1280));
    EXPECT_TRUE(in.HandleSdlEvent(Finger(SDL_FINGERDOWN, 77, 5, 0.1f, 0.1f), 720, 1280));  // a finger meanwhile
    SDL_Event mouse{};
    mouse.type = SDL_MOUSEBUTTONDOWN;  // plain mouse events are not read
    EXPECT_FALSE(in.HandleSdlEvent(mouse, 720, 1280));
    EXPECT_TRUE(in.HandleSdlEvent(Finger(SDL_FINGERUP, SDL_MOUSE_TOUCHID, 0, 0.5f, 0.25f), 720, 1280));
    EXPECT_TRUE(in.HandleSdlEvent(Finger(SDL_FINGERDOWN, 77, 9, 0.2f, 0.2f), 720, 1280));
    Frames(1);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].id, 0);
    EXPECT_FLOAT_EQ(seen[0].screenPx.x, 360.0f);
    EXPECT_FLOAT_EQ(seen[0].screenPx.y, 320.0f);
    EXPECT_EQ(seen[1].id, 1);
    EXPECT_EQ(seen[2].id, 0);
    EXPECT_EQ(seen[2].phase, PointerPhase::Up);
    EXPECT_EQ(seen[3].id, 0) << "a new finger takes the free id 0: the first finger down is always 0";
    EXPECT_TRUE(in.IsPointerDown(0));
    EXPECT_TRUE(in.IsPointerDown(1));
}

TEST_F(InputTest, BackKeyGoesToTheNewestListenerUntilOneHandlesIt) {
    std::vector<int> order;
    Input::Get().AddBackListener([&] {
        order.push_back(1);
        return true;
    });
    const int popup = Input::Get().AddBackListener([&] {
        order.push_back(2);
        return false;
    });
    for (SDL_Scancode code : {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_AC_BACK}) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = code;
        EXPECT_TRUE(Input::Get().HandleSdlEvent(e, 720, 1280));
    }
    Frames(1);
    EXPECT_EQ(order, (std::vector<int>{2, 1, 2, 1}));
    Input::Get().RemoveListener(popup);
    order.clear();
    Input::Get().InjectBack();
    Frames(1);
    EXPECT_EQ(order, (std::vector<int>{1}));
}

TEST_F(InputTest, SubscriptionRemovesItsListenerWhenDropped) {
    int heard = 0;
    {
        auto sub = engine::InputSubscription::Pointer([&](const PointerEvent&) {
            ++heard;
            return true;  // would hide the fixture's listener while alive
        });
        Input::Get().InjectScreen(PointerPhase::Down, 0, {1, 1});
        Frames(1);
        engine::InputSubscription moved = std::move(sub);
        EXPECT_FALSE(sub.Active());
        Input::Get().InjectScreen(PointerPhase::Up, 0, {1, 1});
        Frames(1);
    }
    Input::Get().InjectScreen(PointerPhase::Down, 0, {1, 1});
    Frames(1);
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(InputTest, ResetWithTheEngineDropsListenersAndQueuedEvents) {
    Input::Get().InjectScreen(PointerPhase::Down, 0, {10, 10});
    engine::Engine::Get().Reset();
    engine::SceneManager::Get().Register("again", [](engine::Scene&) {});
    engine::SceneManager::Get().LoadSceneNow("again");
    Input::Get().InjectScreen(PointerPhase::Down, 0, {10, 10});
    Frames(1);
    EXPECT_TRUE(seen.empty());
}

}  // namespace
