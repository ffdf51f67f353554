#pragma once
// A ball side for tests: records every call, and lets the test end a shot (all balls back) when
// it chooses, so the state machine runs end to end without physics.

#include <functional>
#include <string>
#include <vector>

#include "game/balls/GameBallSide.h"
#include "game/level/IngameData.h"

class ScriptedBallSide : public GameBallSide {
public:
    std::vector<std::string> calls;
    std::vector<ITEM_TYPE> items;
    int buffBalls = 0;
    bool collectComplete = true;
    bool directionLineActive = false;
    // Called from ShotBall: a test may hit bricks here, as the balls would.
    std::function<void()> onShot;

    // The last ball is back.
    void ArriveAll() {
        if (m_arrive) m_arrive();
    }

    void Init(std::function<void()> actionBallArrive) override {
        m_arrive = std::move(actionBallArrive);
        calls.push_back("Init");
    }
    void SetFirst() override { calls.push_back("SetFirst"); }
    void SetReady() override { calls.push_back("SetReady"); }
    void ShotBall(engine::Vec3) override {
        calls.push_back("ShotBall");
        if (onShot) onShot();
    }
    void StopShot() override { calls.push_back("StopShot"); }
    void SpeedUp() override { calls.push_back("SpeedUp"); }
    void RetrieveBall() override {
        calls.push_back("RetrieveBall");
        ArriveAll();
    }
    void RestoreStage() override { calls.push_back("RestoreStage"); }
    void SetNextRound() override {
        calls.push_back("SetNextRound");
        Data::Play().enableAddBallWithItem = false;
    }
    // As the ball manager: the ADD_BALL item holds for the coming shot, the golden aim toggles.
    void ApplyItem(ITEM_TYPE type) override {
        calls.push_back("ApplyItem");
        items.push_back(type);
        if (type == ITEM_TYPE::ADD_BALL) Data::Play().enableAddBallWithItem = true;
        if (type == ITEM_TYPE::GOLDEN_AIM) Data::Play().enableGoldenAim = !Data::Play().enableGoldenAim;
    }
    void AddBallWithAds() override { calls.push_back("AddBallWithAds"); }
    void AddBuffBall(const GameBuffData& buff) override { buffBalls += AddBallCountOf(buff.type); }
    void SetActiveDirectionLine(bool isActive) override { directionLineActive = isActive; }
    void SetDirectLine(engine::Vec3, bool) override {}
    engine::Vec2 GetDirection(engine::Vec3) const override { return {0, 1}; }
    void SetGuideLineLength() override {}
    void ChangeBallCount() override {}
    bool IsCollectComplete() const override { return collectComplete; }

    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& c : calls) n += c == name ? 1 : 0;
        return n;
    }

private:
    std::function<void()> m_arrive;
};
