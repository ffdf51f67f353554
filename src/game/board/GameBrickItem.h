#pragma once
// The object of one brick on the board: its look (kind, size, rotation, palette colour ramp,
// label, marks) as drawable data, its collider from the catalogue outline, and its short
// reactions. Pooled by GameBrickManager and re-bound with SetData; damage rules are the board's.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Drawables.h"
#include "engine/scene/Behaviour.h"
#include "game/balls/GamePhysics.h"
#include "game/level/GameTileData.h"

namespace Data {
struct LevelInPlay;
}
class GameEffectSide;
class SplashLightningEffect;

class GameBrickItem : public engine::Behaviour, public ContactReceiver {
public:
    using HitAction = std::function<void(GameBrickData*)>;
    static constexpr float kHitFlashSec = 0.11f;
    // The flash holds, then fades over the second half of its first 0.1 s; the points and the
    // open mark swell to a peak at 0.05 s and are back by 0.1 s.
    static constexpr float kFlashFadeFromSec = 0.05f;
    static constexpr float kFlashFadeSec = 0.05f;
    static constexpr float kHitPeakSec = 0.05f;
    static constexpr float kHitLabelSwell = 0.7f;
    static constexpr float kHitOpenSwell = 0.3f;
    static constexpr float kSplashHoldSec = 0.1f;  // the splash highlight stays this long after the last hit
    static constexpr float kAppearSec = 0.5f;
    static constexpr float kReduceHpSec = 0.5f;  // the item's dip: down by a fifth and back
    static constexpr float kReduceHpDip = 0.2f;
    static constexpr float kCircleRadius = 0.315f;
    static const std::vector<engine::Vec2>& SplashCircleOutline();

    // Makes the parts of the template once; the board calls it right after adding the behaviour.
    // `play` is the level in play whose figures the object shows; it outlives the object.
    void Build(GameEffectSide* effects, const Data::LevelInPlay& play);

    void SetData(GameBrickData* brick, HitAction onCollision);
    void SetHp();
    void CollisionEffect();
    void AppearNewBlock();
    void CheckOpenClose();
    void SetNextRound() { CheckOpenClose(); }
    void ChangeBrickType();
    void EffectReduceHpItem();
    void ShowLightning(const std::vector<GameBrickData*>& targets);
    // Places the collider where the node now stands (after a move).
    void SyncCollider();

    // A ball touched the collider (see GamePhysics.h).
    void OnBallContact(const engine::physics::Contact& contact) override;
    // The same without physics.
    void Hit();

    GameBrickData* Brick() const { return m_brickData; }
    int ColorIndex() const { return m_colorIndex; }
    BRICK_COLOR_TYPE CurrentColor() const { return m_color; }
    bool IsFlashing() const { return m_flash.IsRunning(); }
    bool IsSplashShown() const;
    const std::string& AnimationState() const { return m_animState; }
    // The collider last made for the bound brick (kind, points, offset), with or without a world.
    const engine::physics::ColliderDef& ColliderShape() const { return m_colliderDef; }
    const std::vector<engine::Vec2>& SplashOutline() const { return m_splashOutline; }

    engine::Sprite* BlockSprite() const { return m_block; }
    engine::Sprite* SplashSprite() const { return m_splash; }
    engine::WorldText* Label() const { return m_label; }
    engine::Node* LabelNode() const { return m_labelNode; }
    engine::Node* ClosedMark() const { return m_closed; }
    engine::Node* OpenMark() const { return m_open; }
    engine::Sprite* EventMark() const { return m_event; }
    engine::Node* ArrowHorizontal() const { return m_arrowH; }
    engine::Node* ArrowVertical() const { return m_arrowV; }
    engine::Node* LaserGlow() const { return m_laserGlow; }
    // The colour-safe look's glyph of the current colour (hidden otherwise) and the label's plate.
    engine::Sprite* ColorCue() const { return m_cue; }
    engine::Node* LabelPlate() const { return m_labelPlate; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update(float dtSec) override;

private:
    void ShowHitFlash(float t);
    void EndHitFlash();
    engine::Sprite* AddSprite(engine::Node* parent, const char* name, float z, int order);
    void LayOut();
    void KeepLabelOnBoard();
    void BuildCollider();
    void RefreshColor();
    void ShowSplash(bool on);
    void ApplyLegibility();
    // The service may have changed with the scene's world; a stale id is left alone.
    bool OwnsLiveCollider() const {
        return m_collider != engine::physics::kNoCollider && m_colliderOwner != nullptr &&
               m_colliderOwner == GamePhysics::Colliders();
    }

    GameEffectSide* m_effects = nullptr;
    const Data::LevelInPlay* m_play = nullptr;
    GameBrickData* m_brickData = nullptr;
    HitAction m_actionCollisionBlock;
    int m_colorIndex = -1;
    BRICK_COLOR_TYPE m_color = BRICK_COLOR_TYPE::blue;

    engine::Node* m_root = nullptr;
    engine::Sprite* m_block = nullptr;
    engine::Sprite* m_flashFront = nullptr;
    engine::Sprite* m_flashBack = nullptr;
    engine::Sprite* m_splash = nullptr;
    engine::Node* m_labelNode = nullptr;
    engine::WorldText* m_label = nullptr;
    engine::Node* m_closed = nullptr;
    engine::Node* m_open = nullptr;
    engine::Sprite* m_event = nullptr;
    engine::Node* m_arrowH = nullptr;
    engine::Node* m_arrowV = nullptr;
    engine::Node* m_laserGlow = nullptr;
    engine::Sprite* m_cue = nullptr;
    engine::Node* m_labelPlate = nullptr;
    SplashLightningEffect* m_splashLine = nullptr;

    engine::physics::ColliderDef m_colliderDef;
    engine::physics::ColliderId m_collider = engine::physics::kNoCollider;
    ColliderService* m_colliderOwner = nullptr;
    std::vector<engine::Vec2> m_splashOutline;

    engine::SequenceHandle m_flash;
    engine::SequenceHandle m_splashHold;
    engine::SequenceHandle m_appear;
    engine::SequenceHandle m_anim;
    std::string m_animState;
    engine::Subscription m_paletteSub;
};
