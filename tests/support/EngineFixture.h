#pragma once
// Gives each test a fresh engine: time, sequences, scenes and the game random generator reset.

#include <gtest/gtest.h>

#include "engine/app/Engine.h"
#include "engine/app/Time.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneManager.h"

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SetLogEnabled(false);
        engine::Engine::Get().Reset();
        engine::Random::Game().Seed(1234);
        engine::SceneManager::Get().Register("test", [](engine::Scene&) {});
        engine::SceneManager::Get().LoadSceneNow("test");
    }
    void TearDown() override { engine::Engine::Get().Reset(); }

    engine::Scene& TestScene() { return *engine::SceneManager::Get().Current(); }
    static void Frames(int n, float dt = 1.0f / 60.0f) { engine::HeadlessRunner::RunFrames(n, dt); }
};
