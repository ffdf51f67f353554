#pragma once
// What the effects that fly to a place and then hand over their result share (EffectMissile,
// EffectGetGem, EffectGetSplashPoint, EffectAddLaser): each calls its result first and its removal
// last (the laser token the other way round), and a stopped flight calls neither.

#include <functional>

#include "engine/render/Drawables.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "game/level/GameTileData.h"

class EffectFlight : public engine::Behaviour {
public:
    enum class Kind { Missile, Gem, SplashPoint, AddLaser };
    using Done = std::function<void()>;
    using Remove = std::function<void(EffectFlight*)>;
    // Where a gem or a splash point lands, in the effects root's space; asked when the flight leg
    // begins, so it follows the counter wherever the interface put it.
    using Landing = std::function<engine::Vec3()>;

    Kind GetKind() const { return m_kind; }
    engine::Node* Target() const { return m_objTarget; }
    void StopFlight();
    void SetLanding(Landing landing) { m_landing = std::move(landing); }

    static constexpr float kMissileSpeed = 4.0f;
    static constexpr engine::Vec3 kGemCounter{5.2f, 10.57f, -200.0f};
    static constexpr engine::Vec3 kSplashButton{3.25f, -0.95f, -200.0f};

protected:
    template <typename T>
    static T* Make(engine::Node& parent, const char* name, Kind kind) {
        auto* fx = parent.CreateChild(name)->AddBehaviour<T>();
        fx->Build(kind);
        return fx;
    }
    // Removal callbacks of the concrete effect, called with the concrete type.
    template <typename T>
    static Remove As(std::function<void(T*)> remove) {
        return [remove](EffectFlight* e) {
            if (remove) remove(static_cast<T*>(e));
        };
    }
    void Build(Kind kind);

    // Missile: from its cell to the target cell at speed 4 on a curve that swings round.
    void ShowMissile(engine::Vec3 targetLocal, engine::Node* objTarget, Done onComplete, Remove callBackDelete);
    // Gem: swells, flies to the gem counter, pulses.
    void ShowGem(Done onComplete, Remove callBackRemove);
    // Splash point: swells and flies to the splash button.
    void ShowSplashPoint(Done onComplete, Remove callBackRemove);
    // Laser token: the beams of its type, flying to the target cell.
    void ShowAddLaser(BUFF_TYPE type, int targetX, int targetY, Done onComplete, Remove callBackRemove);

private:
    engine::Sequence Missile(engine::Vec3 target, Done onComplete, Remove remove);
    engine::Sequence Gem(Done onComplete, Remove remove);
    engine::Sequence SplashPoint(Done onComplete, Remove remove);
    engine::Sequence AddLaser(engine::Vec3 target, Done onComplete, Remove remove);
    engine::Sequence Pulse(engine::Node* node, engine::Vec3 from, engine::Vec3 peak, float seconds);

    engine::Vec3 LandingOr(engine::Vec3 fallback) const { return m_landing ? m_landing() : fallback; }

    Kind m_kind = Kind::Gem;
    Landing m_landing;
    engine::Node* m_transBody = nullptr;
    engine::Node* m_objParticle = nullptr;
    engine::Node* m_objTarget = nullptr;
    engine::Node* m_objLaserVertical = nullptr;
    engine::Node* m_objLaserHorizontal = nullptr;
    engine::SequenceHandle m_coroutineEffect;
    engine::Vec3 m_prev;
};
