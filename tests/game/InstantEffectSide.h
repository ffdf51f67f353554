#pragma once
// An effect side for tests: shows nothing, counts what was asked, and lands every effect that
// carries a result at once (or holds them until Land() when `hold` is set).

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/board/GameEffectSide.h"

class InstantEffectSide : public GameEffectSide {
public:
    std::map<std::string, int> shown;
    bool hold = false;  // keep result effects in flight until Land()

    void Land() {
        auto pending = std::move(m_pending);
        m_pending.clear();
        for (auto& f : pending) f();
    }
    std::size_t InFlight() const { return m_pending.size(); }

    bool IsAnyEffect() const override { return !m_pending.empty(); }
    void RestoreStage() override {
        ++shown["RestoreStage"];
        m_pending.clear();
    }
    void ShowBlockExplosion(const GameBrickData&) override { ++shown["BlockExplosion"]; }
    void ShowBlockForceExplosion(const GameBrickData&) override { ++shown["BlockForceExplosion"]; }
    void ShowBoomExplosion(const GameBrickData&) override { ++shown["Boom"]; }
    void ShowBoomLineExplosion(const GameBrickData&) override { ++shown["BoomLine"]; }
    void ShowBoomCrossExplosion(const GameBrickData&) override { ++shown["BoomCross"]; }
    void ShowScoreEffect(const GameBrickData&, int score) override { scores.push_back(score); }
    void ShowReduceHpEffect(const GameBrickData&, int hp) override { reduced.push_back(hp); }
    void ShowLaserEffect(int, int, BUFF_TYPE) override { ++shown["Laser"]; }
    void ShowMissileEffect(int, int, GameBrickData* target, std::function<void(GameBrickData*)> onComplete) override {
        ++shown["Missile"];
        Run([target, f = std::move(onComplete)] { f(target); });
    }
    void ShowMissileExplosionEffect(int, int) override { ++shown["MissileExplosion"]; }
    void ShowEffectGetGem(int, int, std::function<void()> onComplete) override {
        ++shown["Gem"];
        Run(std::move(onComplete));
    }
    void ShowEffectGetSplashPoint(int, int, std::function<void()> onComplete) override {
        ++shown["SplashPoint"];
        Run(std::move(onComplete));
    }
    void ShowEffectAddLser(BUFF_TYPE, int, int, int, int, std::function<void()> onComplete) override {
        ++shown["AddLaser"];
        Run(std::move(onComplete));
    }
    void ShowLightningEffect(int, int, const std::vector<const GameBrickData*>& targets) override {
        ++shown["Lightning"];
        lightningTargets = targets.size();
    }
    void ShowBuffLaserFlash(int, int, BUFF_TYPE) override { ++shown["BuffLaserFlash"]; }

    std::vector<int> scores;
    std::vector<int> reduced;
    std::size_t lightningTargets = 0;

private:
    void Run(std::function<void()> f) {
        if (hold) {
            m_pending.push_back(std::move(f));
        } else {
            f();
        }
    }
    std::vector<std::function<void()>> m_pending;
};
