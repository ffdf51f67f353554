// The game's time stops while anyone holds a pause and runs again only when the last holder lets
// go, whichever closes first.
#include <gtest/gtest.h>

#include <utility>

#include "engine/app/Engine.h"
#include "engine/app/PauseToken.h"
#include "engine/app/Time.h"

using engine::PauseToken;

// The engine, its clock and the count of holders are shared by the whole process, so each test
// resets the engine on both sides to start unpaused and leave nothing behind.
class PauseTokenTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::Get().Reset(); }
    void TearDown() override { engine::Engine::Get().Reset(); }
    static float Scale() { return engine::Time::Get().timeScale; }
    // Game seconds one frame of 1/60 s moves on.
    static double FrameGameSeconds() {
        const double before = engine::Time::Get().time;
        // The frame is given 1/60 s of window time; the difference in the clock shows how much of
        // it reached the game, which is 0 while a pause is held.
        engine::Engine::Get().StepFrame(1.0f / 60.0f);
        return engine::Time::Get().time - before;
    }
};

TEST_F(PauseTokenTest, TimeRunsAgainOnlyWhenTheLastHolderLetsGoInEitherOrder) {
    // The holder count goes 1, 2, 1, 0 in both rounds; just the order in which the two tokens let
    // go is swapped.
    for (const bool firstClosesFirst : {true, false}) {
        PauseToken first = PauseToken::Hold();
        EXPECT_EQ(FrameGameSeconds(), 0.0);
        PauseToken second = PauseToken::Hold();
        (firstClosesFirst ? first : second).Release();
        EXPECT_EQ(Scale(), 0.0f) << "one holder left, first closes first: " << firstClosesFirst;
        EXPECT_EQ(FrameGameSeconds(), 0.0);
        (firstClosesFirst ? second : first).Release();
        EXPECT_EQ(Scale(), 1.0f);
        EXPECT_GT(FrameGameSeconds(), 0.0);
        EXPECT_EQ(PauseToken::HolderCount(), 0);
    }
}

TEST_F(PauseTokenTest, AReleaseTwiceAMovedFromTokenAndADestroyedOneCountOnce) {
    PauseToken kept = PauseToken::Hold();
    {
        // The count is 2 from here on: moving the token hands its hold over without adding one.
        PauseToken handed = PauseToken::Hold();
        PauseToken taker = std::move(handed);
        handed.Release();  // moved from: holds nothing
        EXPECT_EQ(PauseToken::HolderCount(), 2);
        taker.Release();
        taker.Release();
        EXPECT_EQ(PauseToken::HolderCount(), 1);
        // Raises the count to 2 again until the closing brace destroys it.
        PauseToken dropped = PauseToken::Hold();
    }
    EXPECT_EQ(PauseToken::HolderCount(), 1) << "a token that dies releases its hold";
    EXPECT_EQ(Scale(), 0.0f);
    kept = PauseToken::Hold();  // assigning over a held token releases the old hold
    EXPECT_EQ(PauseToken::HolderCount(), 1);
    kept.Release();
    EXPECT_EQ(Scale(), 1.0f);
}

TEST_F(PauseTokenTest, ATokenHeldAcrossAnEngineResetReleasesNothingAfterIt) {
    PauseToken stale = PauseToken::Hold();
    // The reset lifts the pause although the stale token still exists.
    engine::Engine::Get().Reset();
    EXPECT_EQ(Scale(), 1.0f);
    PauseToken fresh = PauseToken::Hold();
    stale.Release();
    // Had the stale release been counted, the number would be 0 and time would run under the fresh
    // token.
    EXPECT_EQ(PauseToken::HolderCount(), 1);
    EXPECT_EQ(Scale(), 0.0f) << "the stale token must not lift the new pause";
}
