/*
 * Declares the scene behaviour that shows one GameBuffData and reports a ball's touch through a
 * stored TouchAction. Build supplies the effects side and the level, SetData the buff and the
 * callback. The node and sprite accessors hand out raw pointers that start null, so they are of
 * use only after the look exists. The collider is kept as an id together with the service it
 * belongs to, and the two must change together.
 */
#pragma once
// The object of one buff on the board: its look for each kind (sprite, turning marks, whirl,
// laser marks) as drawable data, its trigger area, the whirl burst and the fade-out. Pooled by
// GameBrickManager; what a touch does is GameManager's and the board's.

#include <functional>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Drawables.h"
#include "engine/scene/Behaviour.h"
#include "game/balls/GamePhysics.h"
#include "game/level/GameTileData.h"

namespace Data {
// Used here only by reference and pointer, so a forward declaration is enough; code that reads the
// level's fields needs the full header.
struct LevelInPlay;
}
class GameEffectSide;

class GameBuffItem : public engine::Behaviour, public ContactReceiver {
public:
    using TouchAction = std::function<void(GameBuffData*)>;
    static constexpr float m_tornadoDefaultSpeed = 100.0f;
    static constexpr float m_tornadoMaxSpeed = 3000.0f;
    static constexpr float kHideSec = 0.3f;
    static constexpr float kBurstHoldSec = 0.5f;
    static constexpr float kBurstEaseSec = 1.0f;
    static constexpr float kTriggerRadius = 0.25f;

    // `play` is the level in play whose figures the object shows; it outlives the object.
    void Build(GameEffectSide* effects, const Data::LevelInPlay& play);
    // The callback is taken by value, so the caller may pass a temporary lambda, but whatever that
    // lambda captures by reference must live as long as the callback can be called.
    void SetData(GameBuffData* buff, TouchAction onCollision);
    void SetNextRound();
    void ShowHideEffect(std::function<void()> onComplete);
    void SyncCollider();

    void OnBallContact(const engine::physics::Contact& contact) override;
    // A ball entered the trigger area (also callable without physics).
    void Touch();

    GameBuffData* Buff() const { return m_buffData; }
    engine::Sprite* BuffSprite() const { return m_sprite; }
    engine::Node* AddBallMark() const { return m_addBallMark; }
    engine::Node* SplashEnergy() const { return m_splashEnergy; }
    engine::Node* Aim90() const { return m_transAim90; }
    engine::Node* Cannon() const { return m_transCannon; }
    engine::Node* Tornado() const { return m_transTornadoEffect; }
    // Unlike the neighbouring accessors this one dereferences its member, so m_burst must already
    // be set when it is called.
    engine::Node* TornadoBurst() const { return m_burst->GetNode(); }
    engine::Node* LaserVertical() const { return m_objLaserVertical; }
    engine::Node* LaserHorizontal() const { return m_objLaserHorizontal; }
    float TornadoSpeed() const { return m_tornadoSpeed; }
    // Hiding has no flag of its own; the running sequence is the state, so stopping m_hide also
    // ends IsHiding.
    bool IsHiding() const { return m_hide.IsRunning(); }
    const engine::physics::ColliderDef& ColliderShape() const { return m_colliderDef; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update(float dtSec) override;

private:
    engine::Sprite* AddSprite(engine::Node* parent, const char* name, const char* path, int order);
    void BuildCollider();
    void StartBurst();
    void ShowBurstAt(float sec);
    void ShowHiddenBy(float sec);
    void EndHide();
    // A collider id means something only to the service that issued it. The owner is compared by
    // address and not dereferenced, so the test works even when the old service is gone. The null
    // check keeps a missing owner from matching a missing current service.
    bool OwnsLiveCollider() const {
        return m_collider != engine::physics::kNoCollider && m_colliderOwner != nullptr &&
               m_colliderOwner == GamePhysics::Colliders();
    }

    GameEffectSide* m_effects = nullptr;
    const Data::LevelInPlay* m_play = nullptr;
    GameBuffData* m_buffData = nullptr;
    TouchAction m_actionCollisionBuff;

    engine::Sprite* m_sprite = nullptr;
    engine::Node* m_addBallMark = nullptr;
    engine::Node* m_splashEnergy = nullptr;
    engine::Node* m_transAim90 = nullptr;
    engine::Node* m_transCannon = nullptr;
    engine::Node* m_transTornadoEffect = nullptr;
    engine::Sprite* m_burst = nullptr;
    engine::Node* m_objLaser = nullptr;
    engine::Node* m_objLaserVertical = nullptr;
    engine::Node* m_objLaserHorizontal = nullptr;
    engine::Node* m_bar = nullptr;
    std::vector<engine::Sprite*> m_sprites;

    float m_tornadoSpeed = m_tornadoDefaultSpeed;
    float m_tornadoAngle = 0;
    engine::SequenceHandle m_burstRun;
    engine::SequenceHandle m_hide;
    std::function<void()> m_onHidden;

    engine::physics::ColliderDef m_colliderDef;
    engine::physics::ColliderId m_collider = engine::physics::kNoCollider;
    // The service that m_collider belongs to; set and clear it along with the id, or
    // OwnsLiveCollider gives a wrong answer.
    ColliderService* m_colliderOwner = nullptr;
};
