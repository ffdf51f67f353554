#pragma once
// A fresh engine with one host behaviour to run motion sequences on, stepped at 1/16 s frames so
// progress values land exactly on binary fractions.

#include "engine/app/Time.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "support/EngineFixture.h"

class MotionFixture : public EngineFixture {
protected:
    static constexpr float kDt = 0.0625f;

    class Host : public engine::Behaviour {};

    void SetUp() override {
        EngineFixture::SetUp();
        m_host = TestScene().CreateNode("host")->AddBehaviour<Host>();
    }

    engine::SequenceHandle Run(engine::Sequence seq) { return m_host->StartSequence(std::move(seq)); }
    static void Step(int frames = 1) { Frames(frames, kDt); }
    engine::Node* MakeNode(const char* name = "target") { return TestScene().CreateNode(name); }
    static void SetTimeScale(float scale) { engine::Time::Get().timeScale = scale; }

    Host* m_host = nullptr;
};
