#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "util/MotionFixture.h"
#include "util/Tween.h"

using engine::Color;
using engine::Node;
using engine::Vec3;
namespace Tween = Util::Tween;

namespace {

struct FakeImage {
    std::vector<Color> colors;
    void SetColor(Color c) { colors.push_back(c); }
};

void ExpectValues(const std::vector<float>& got, const std::vector<float>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-5f) << "report " << i;
}

}  // namespace

class TweenTest : public MotionFixture {
protected:
    std::vector<float> values;
    int completions = 0;
    Tween::FloatCallback Record() {
        return [this](float v) { values.push_back(v); };
    }
    Tween::Callback Complete() {
        return [this] { ++completions; };
    }
};

TEST_F(TweenTest, TweenFloatReportsFromTheFirstStepAndEndsTheFrameAfterReachingOne) {
    Step(1);  // the starting frame's 1/16 s counts towards the first step
    Run(Tween::TweenFloat(10.0f, 20.0f, 0.25f, false, EASING_TYPE::easeInQuad, Complete(), Record()));
    ExpectValues(values, {10.625f});  // p = 0.25: 10 + 10 * 0.0625; the start itself is not reported
    Step(3);
    ExpectValues(values, {10.625f, 12.5f, 15.625f, 20.0f});
    EXPECT_EQ(completions, 0);
    Step(1);
    EXPECT_EQ(values.back(), 20.0f);
    EXPECT_EQ(values.size(), 5u);
    EXPECT_EQ(completions, 1);
    Step(5);
    EXPECT_EQ(values.size(), 5u);
}

TEST_F(TweenTest, ScaledTweensWaitOutAPauseAndUnscaledOnesDoNot) {
    std::vector<float> scaled;
    std::vector<float> real;
    SetTimeScale(0.0f);
    Run(Tween::TweenFloat(0.0f, 1.0f, 0.25f, false, EASING_TYPE::linear, {}, [&](float v) { scaled.push_back(v); }));
    Run(Tween::TweenFloat(0.0f, 1.0f, 0.25f, true, EASING_TYPE::linear, Complete(),
                          [&](float v) { real.push_back(v); }));
    Step(5);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(real.back(), 1.0f);
    EXPECT_EQ(scaled.size(), 6u);
    for (float v : scaled) EXPECT_EQ(v, 0.0f);
}

TEST_F(TweenTest, StoppedTweenNeverReportsItsEndNorCompletes) {
    auto h = Run(Tween::TweenFloat(0.0f, 1.0f, 0.5f, false, EASING_TYPE::linear, Complete(), Record()));
    Step(3);
    h.Stop();
    const std::size_t reported = values.size();
    Step(20);
    EXPECT_EQ(values.size(), reported);
    EXPECT_EQ(completions, 0);
    EXPECT_LT(values.back(), 1.0f);
}

TEST_F(TweenTest, StartDelayReportsTheStartAtOnceThenWaits) {
    Run(Tween::TweenFloat(5.0f, 6.0f, 0.125f, 0.25f, false, EASING_TYPE::linear, Complete(), Record()));
    ExpectValues(values, {5.0f});
    Step(3);
    ExpectValues(values, {5.0f});
    Step(1);  // delay over, first step at once
    ExpectValues(values, {5.0f, 5.5f});
    Step(2);
    ExpectValues(values, {5.0f, 5.5f, 6.0f, 6.0f});
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, CurveTweenEndsOnTheCurvesLastValueNotOnEnd) {
    const Util::AnimationCurve half = Util::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.5f);
    Run(Tween::TweenFloat(0.0f, 10.0f, 0.125f, false, half, Complete(), Record()));
    Step(3);
    ExpectValues(values, {0.0f, 2.5f, 5.0f, 5.0f});
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, PingPongGoesToEndAndBackWithinOneCycle) {
    Step(1);  // every case starts with the same 1/16 s first step
    struct Case {
        const char* name;
        int loopCount;
        int frames;  // until completion
    };
    // loopCount 0 runs one cycle, like 1.
    for (const Case c : {Case{"zero", 0, 8}, Case{"one", 1, 8}, Case{"two", 2, 16}}) {
        SCOPED_TRACE(c.name);
        values.clear();
        completions = 0;
        Run(Tween::TweenFloatPingPong(0.0f, 8.0f, 0.5f, c.loopCount, EASING_TYPE::linear, Complete(), Record()));
        Step(c.frames - 1);
        EXPECT_EQ(completions, 0);
        Step(1);
        EXPECT_EQ(completions, 1);
        const std::vector<float> cycle = {2, 4, 6, 8, 6, 4, 2, 0};
        std::vector<float> want;
        for (int i = 0; i < std::max(c.loopCount, 1); ++i) want.insert(want.end(), cycle.begin(), cycle.end());
        want.push_back(0);  // the closing report of `start`
        ExpectValues(values, want);
    }
}

TEST_F(TweenTest, PingPongWithoutCountOrWithLoopNeverEnds) {
    std::vector<Color> colors;
    Run(Tween::TweenFloatPingPong(0.0f, 1.0f, 0.25f, EASING_TYPE::easeOutQuad, Record()));
    Run(Tween::TweenColorPingPong(Color::Black(), Color::White(), 0.25f, true, EASING_TYPE::linear, Complete(),
                                  [&](Color c) { colors.push_back(c); }));
    Step(4 * 50);
    EXPECT_EQ(completions, 0);
    EXPECT_GT(values.size(), 150u);
    // Mid-cycle of each 4-frame cycle: the peak.
    EXPECT_FLOAT_EQ(values[2], 1.0f);
    EXPECT_FLOAT_EQ(colors[2 + 4 * 10].r, 1.0f);
}

TEST_F(TweenTest, ColorPingPongWithoutLoopRunsOneCycleAndRestsAtStart) {
    std::vector<Color> colors;
    const Color from{1, 0, 0, 1};
    const Color to{0, 0, 1, 0};
    Run(Tween::TweenColorPingPong(from, to, 0.25f, false, EASING_TYPE::linear, Complete(),
                                  [&](Color c) { colors.push_back(c); }));
    Step(5);
    EXPECT_EQ(completions, 1);
    ASSERT_EQ(colors.size(), 6u);
    EXPECT_EQ(colors[2], to);
    EXPECT_EQ(colors[1], (Color{0.5f, 0, 0.5f, 0.5f}));
    EXPECT_EQ(colors.back(), from);
}

TEST_F(TweenTest, TweenColorAndImageColourEaseEveryComponent) {
    std::vector<Color> colors;
    FakeImage image;
    const Color from{0, 1, 0, 0};
    const Color to{1, 0, 0.5f, 1};
    Run(Tween::TweenColor(from, to, 0.125f, EASING_TYPE::easeInQuad, Complete(),
                          [&](Color c) { colors.push_back(c); }));
    Run(Tween::TweenColorUIImage(&image, from, to, 0.125f, EASING_TYPE::easeInQuad, Complete()));
    Step(3);
    EXPECT_EQ(completions, 2);
    ASSERT_EQ(colors.size(), 4u);
    EXPECT_EQ(colors[1], (Color{0.25f, 0.75f, 0.125f, 0.25f}));  // p = 0.5, ease 0.25
    EXPECT_EQ(colors.back(), to);
    ASSERT_EQ(image.colors.size(), colors.size());
    for (std::size_t i = 0; i < colors.size(); ++i) EXPECT_EQ(image.colors[i], colors[i]);
}

TEST_F(TweenTest, RotateAndScaleUseTheThreeDimensionalEasingAndEndExactly) {
    Node* n = MakeNode();
    // p = 0.8 after 16 frames of a 1.25 s tween: the 3-D easeOutBack gives 1.024, not 1.0465.
    Run(Tween::TweenRotate(n, {0, 0, 0}, {0, 0, 100}, 1.25f, EASING_TYPE::easeOutBack, Complete()));
    Step(16);
    EXPECT_NEAR(n->LocalEulerAngles().z, 102.4f, 1e-2f);
    Step(6);  // p reaches 1 four frames later, give or take a rounding
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(n->LocalEulerAngles(), (Vec3{0, 0, 100}));

    Node* s = MakeNode();
    const Util::AnimationCurve rise = Util::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    Run(Tween::TweenScale(s, {1, 1, 1}, {3, 2, 1}, 0.25f, rise, Complete()));
    EXPECT_EQ(s->LocalScale(), (Vec3{1.5f, 1.25f, 1}));  // p = 0.25 at once
    Step(1);
    EXPECT_EQ(s->LocalScale(), (Vec3{2, 1.5f, 1}));
    Step(3);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(s->LocalScale(), (Vec3{3, 2, 1}));
}

TEST_F(TweenTest, ScalePingPongDipsAShrinkingAxisToTheEndAndBack) {
    Node* pad = MakeNode();
    std::vector<Vec3> scales;
    // The button press: 1 -> 0.98 -> 1 in one cycle, z untouched.
    Run(Tween::TweenScalePingPong(pad, {1, 1, 1}, {0.98f, 0.96f, 1}, 0.5f, false, EASING_TYPE::linear, Complete()));
    for (int i = 0; i < 9; ++i) {
        Step(1);
        scales.push_back(pad->LocalScale());
    }
    EXPECT_NEAR(scales[1].x, 0.99f, 1e-6f);  // halfway down
    EXPECT_NEAR(scales[3].x, 0.98f, 1e-6f);  // the bottom of the dip
    EXPECT_NEAR(scales[3].y, 0.96f, 1e-6f);
    EXPECT_NEAR(scales[5].y, 0.98f, 1e-6f);  // halfway back
    for (const Vec3& v : scales) EXPECT_EQ(v.z, 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(pad->LocalScale(), (Vec3{1, 1, 1}));
}

TEST_F(TweenTest, LoopingScalePingPongKeepsPulsing) {
    Node* n = MakeNode();
    Run(Tween::TweenScalePingPong(n, {1, 1, 1}, {1.2f, 1.2f, 1}, 0.25f, true,
                                  Util::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f), Complete()));
    Step(4 * 20 + 2);  // mid-cycle
    EXPECT_NEAR(n->LocalScale().x, 1.2f, 1e-6f);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, TweenSecondsCountsFromTheNextFrameAndEndsOnTheFrameThatReachesItsTime) {
    Step(1);  // unlike the progress tweens, the starting frame's time does not count
    Run(Tween::TweenSeconds(0.125f, Record(), Complete()));
    ExpectValues(values, {0.0f});
    Step(1);
    ExpectValues(values, {0.0f, 0.0625f});
    EXPECT_EQ(completions, 0);
    Step(1);
    ExpectValues(values, {0.0f, 0.0625f, 0.125f});
    EXPECT_EQ(completions, 1) << "completes in the frame that reaches its time";
    Step(3);
    EXPECT_EQ(values.size(), 3u);
    values.clear();
    Run(Tween::TweenSeconds(0.125f, Record(), Complete(), 0.0625f));
    ExpectValues(values, {0.0625f});
    Step(1);
    ExpectValues(values, {0.0625f, 0.125f});
    EXPECT_EQ(completions, 2) << "started halfway, it has half its time to run";
}

TEST_F(TweenTest, TweenSecondsStandsStillInAPauseAndRunsForeverWhenItsTimeIsInfinite) {
    SetTimeScale(0.0f);
    Run(Tween::TweenSeconds(0.125f, Record(), Complete()));
    Step(4);
    ExpectValues(values, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f});
    EXPECT_EQ(completions, 0);
    SetTimeScale(1.0f);
    values.clear();
    auto endless = Run(Tween::TweenSeconds(std::numeric_limits<float>::infinity(), Record(), Complete()));
    Step(64);
    EXPECT_TRUE(endless.IsRunning());
    EXPECT_FLOAT_EQ(values.back(), 4.0f);
    endless.Stop();
    Step(1);
    EXPECT_EQ(completions, 1) << "only the paused one, once time ran again";
}
