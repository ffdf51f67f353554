#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "engine/sequence/SequenceRunner.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class Host : public Behaviour {};

Sequence Steps(std::vector<std::string>* log, int count) {
    for (int i = 0; i < count; ++i) {
        log->push_back("step" + std::to_string(i));
        co_await NextFrame();
    }
    log->push_back("done");
}

Sequence WaitThenMark(float seconds, TimeKind kind, bool* done) {
    co_await WaitSeconds(seconds, kind);
    *done = true;
}

Sequence WaitChild(SequenceHandle child, bool* done) {
    co_await WaitFor(child);
    *done = true;
}

Sequence StopSelf(SequenceHandle* self, bool* after) {
    co_await NextFrame();
    self->Stop();
    co_await NextFrame();
    *after = true;
}

Sequence FixedCounter(int* fixedSteps) {
    for (;;) {
        co_await NextFixedStep();
        ++*fixedSteps;
    }
}

struct Gate {
    int opensAt = 0;
    int frame = 0;
    bool IsOpen() const { return frame >= opensAt; }
};

bool g_globalGateOpen = false;
bool GlobalGateOpen() { return g_globalGateOpen; }

// A condition on an object, a condition of nothing and a child started and awaited in one line,
// each awaited inline.
Sequence ThroughGates(const Gate* gate, Host* host, std::vector<std::string>* log) {
    co_await WaitUntil<&Gate::IsOpen>(gate);
    log->push_back("gate");
    co_await WaitWhile<&GlobalGateOpen>();
    log->push_back("closed");
    co_await WaitFor(host->StartSequence(Steps(log, 1)));
    log->push_back("after child");
}

}  // namespace

class SequenceTest : public EngineFixture {
protected:
    Host* MakeHost() { return TestScene().CreateNode("host")->AddBehaviour<Host>(); }
};

TEST_F(SequenceTest, RunsAtOnceToFirstWaitThenOncePerFrame) {
    std::vector<std::string> log;
    Host* host = MakeHost();
    SequenceHandle h = host->StartSequence(Steps(&log, 2));
    EXPECT_EQ(log, (std::vector<std::string>{"step0"}));
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"step0", "step1"}));
    EXPECT_TRUE(h.IsRunning());
    Frames(1);
    EXPECT_EQ(log.back(), "done");
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(SequenceTest, StoppedSequenceNeverCompletes) {
    std::vector<std::string> log;
    Host* host = MakeHost();
    SequenceHandle h = host->StartSequence(Steps(&log, 1));
    h.Stop();
    Frames(5);
    EXPECT_EQ(log, (std::vector<std::string>{"step0"}));
    h.Stop();  // stopping twice is harmless
}

TEST_F(SequenceTest, StoppingItselfEndsAtTheNextWait) {
    bool after = false;
    Host* host = MakeHost();
    SequenceHandle h;
    h = host->StartSequence(StopSelf(&h, &after));
    Frames(5);
    EXPECT_FALSE(after);
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(SequenceTest, DisablingOrDestroyingTheHostStopsItsSequences) {
    struct Case {
        const char* name;
        void (*act)(Host*);
    };
    const Case cases[] = {
        {"disable behaviour", [](Host* h) { h->SetEnabled(false); }},
        {"deactivate node", [](Host* h) { h->GetNode()->SetActive(false); }},
        {"destroy node", [](Host* h) { h->GetNode()->Destroy(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> log;
        Host* host = MakeHost();
        SequenceHandle h = host->StartSequence(Steps(&log, 3));
        c.act(host);
        Frames(5);
        EXPECT_EQ(log.size(), 1u);
        EXPECT_FALSE(h.IsRunning());
    }
}

TEST_F(SequenceTest, InactiveHostCannotStartASequence) {
    std::vector<std::string> log;
    Host* host = MakeHost();
    host->SetEnabled(false);
    SequenceHandle h = host->StartSequence(Steps(&log, 1));
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(log.empty());
}

TEST_F(SequenceTest, TimeScaleZeroFreezesScaledWaitsButNotRealOnes) {
    Host* host = MakeHost();
    bool scaledDone = false;
    bool realDone = false;
    int fixedSteps = 0;
    host->StartSequence(WaitThenMark(0.5f, TimeKind::Scaled, &scaledDone));
    host->StartSequence(WaitThenMark(0.5f, TimeKind::Real, &realDone));
    host->StartSequence(FixedCounter(&fixedSteps));
    Time::Get().timeScale = 0.0f;
    Frames(60);
    EXPECT_FALSE(scaledDone);
    EXPECT_TRUE(realDone);
    EXPECT_EQ(fixedSteps, 0);
    Time::Get().timeScale = 1.0f;
    Frames(31);
    EXPECT_TRUE(scaledDone);
    EXPECT_GT(fixedSteps, 0);
}

TEST_F(SequenceTest, WaitSecondsResumesInTheFirstFrameAtOrPastTheTime) {
    Host* host = MakeHost();
    bool done = false;
    host->StartSequence(WaitThenMark(0.1f, TimeKind::Scaled, &done));
    Frames(5, 0.02f);  // 0.1 s exactly after 5 frames of 0.02
    EXPECT_FALSE(done && Time::Get().time < 0.1 - 1e-6);
    Frames(1, 0.02f);
    EXPECT_TRUE(done);
}

TEST_F(SequenceTest, WaitForAnotherSequenceEndsWhenItCompletesOrStops) {
    Host* host = MakeHost();
    std::vector<std::string> log;
    bool parentDone = false;
    SequenceHandle child = host->StartSequence(Steps(&log, 3));
    host->StartSequence(WaitChild(child, &parentDone));
    Frames(1);
    EXPECT_FALSE(parentDone);
    child.Stop();
    Frames(1);
    EXPECT_TRUE(parentDone);
}

TEST_F(SequenceTest, FixedStepsAreCappedWhenAFrameIsLong) {
    Host* host = MakeHost();
    int fixedSteps = 0;
    host->StartSequence(FixedCounter(&fixedSteps));
    Frames(1, 0.3f);  // 36 steps of 1/120 wanted
    EXPECT_EQ(fixedSteps, Time::Get().maxCatchUpSteps);
}

TEST_F(SequenceTest, ConditionsAndAChildAwaitedInlineResumeInOrder) {
    std::vector<std::string> log;
    Host* host = MakeHost();
    Gate gate{3, 0};
    g_globalGateOpen = true;
    host->StartSequence(ThroughGates(&gate, host, &log));
    for (int i = 0; i < 4; ++i) {
        ++gate.frame;
        Frames(1);
    }
    EXPECT_EQ(log, std::vector<std::string>{"gate"});  // held while the global gate stays open
    g_globalGateOpen = false;
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"gate", "closed", "step0"}));
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"gate", "closed", "step0", "done", "after child"}));
}
