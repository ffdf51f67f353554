/*
 * Shows one buff on the board and reports when a ball touches it. Build creates the child sprites
 * once, and SetData then dresses the same object for whichever buff it is bound to and gives it a
 * fresh trigger collider. A contact goes through Touch to the callback, which may release or
 * re-bind the object before it returns. Fades and bursts run as sequences that OnDisable stops, so
 * the object can be used again in a neutral state. The collider does not follow the node by
 * itself: SyncCollider must run after a move.
 */
#include "game/board/GameBuffItem.h"

#include <algorithm>

#include "engine/app/Time.h"
#include "engine/scene/Node.h"
#include "game/board/GameEffectSide.h"
#include "game/board/SpriteManager.h"
#include "game/level/IngameData.h"
#include "util/EasingCurve.h"
#include "util/Tween.h"

engine::Sprite* GameBuffItem::AddSprite(engine::Node* parent, const char* name, const char* path, int order) {
    engine::Node* n = parent->CreateChild(name);
    auto* s = n->AddBehaviour<engine::Sprite>();
    s->path = path;
    s->sizeWorld = {ConstData::brickSize, ConstData::brickSize};
    s->sortingOrder = order;
    // The hide fade and the colour reset in OnDisable go through this list, so a sprite created
    // any other way would not fade with the buff.
    m_sprites.push_back(s);
    return s;
}

void GameBuffItem::Build(GameEffectSide* effects, const Data::LevelInPlay& play) {
    m_effects = effects;
    m_play = &play;
    // A repeated call only refreshes the two pointers; the children are not built twice. The level
    // data is kept by address and read in Update, so it must outlive this object.
    if (m_sprite != nullptr) return;
    engine::Node* self = GetNode();
    m_sprite = AddSprite(self, "Buff", "", 2);
    m_addBallMark = AddSprite(self, "AddBallMark", SpriteManager::kBuffAddBallMark, 3)->GetNode();
    m_splashEnergy = AddSprite(self, "SplashEnergy", SpriteManager::kBuffSplashEnergy, 2)->GetNode();
    m_transAim90 = AddSprite(self, "Aim90", SpriteManager::kBuffAim90, 3)->GetNode();
    m_transCannon = AddSprite(self, "Cannon", SpriteManager::kBuffCannon, 3)->GetNode();
    m_transTornadoEffect = AddSprite(self, "Tornado", SpriteManager::kBuffTornado, 2)->GetNode();
    m_burst = AddSprite(m_transTornadoEffect, "Burst", SpriteManager::kBuffTornadoBurst, 3);
    m_objLaser = self->CreateChild("Laser");
    m_objLaserVertical = AddSprite(m_objLaser, "Vertical", SpriteManager::kBuffLaserVertical, 2)->GetNode();
    m_objLaserHorizontal = AddSprite(m_objLaser, "Horizontal", SpriteManager::kBuffLaserHorizontal, 2)->GetNode();
    m_bar = AddSprite(self, "Bar", SpriteManager::kBuffBar, 1)->GetNode();
}

void GameBuffItem::SetData(GameBuffData* buff, TouchAction onCollision) {
    // Stored before the early return, so passing null unbinds the object: Touch and Update then do
    // nothing. The look is set only after Build has made the sprites.
    m_buffData = buff;
    m_actionCollisionBuff = std::move(onCollision);
    if (buff == nullptr || m_sprite == nullptr) return;
    const BUFF_TYPE t = buff->type;
    m_bar->SetActive(false);
    // The types excluded here are drawn wholly by their own parts. RANDOM_90 is not excluded: it
    // shows its plain sprite with the turning aim on top.
    const bool plainSprite = !IsLineLaserBuff(t) && t != BUFF_TYPE::RANDOM_360 && t != BUFF_TYPE::LASER_CIRCLE &&
                             t != BUFF_TYPE::SPLASH_ENERGY;
    m_sprite->path = SpriteManager::GetBuff(t);
    m_sprite->GetNode()->SetActive(plainSprite);
    m_splashEnergy->SetActive(t == BUFF_TYPE::SPLASH_ENERGY);
    m_addBallMark->SetActive(IsAddBallBuff(t));
    m_transAim90->SetActive(t == BUFF_TYPE::RANDOM_90);
    m_transCannon->SetActive(t == BUFF_TYPE::RANDOM_360);
    m_transTornadoEffect->SetActive(t == BUFF_TYPE::LASER_CIRCLE);
    m_burst->GetNode()->SetActive(false);
    m_tornadoAngle = 0;
    m_tornadoSpeed = m_tornadoDefaultSpeed;
    StopSequence(m_burstRun);
    m_objLaser->SetActive(IsLineLaserBuff(t));
    // Both beams show for every type but the two single-direction lasers. Other buffs get the
    // flags too, but their inactive parent hides the beams.
    m_objLaserVertical->SetActive(t != BUFF_TYPE::LASER_LEFTRIGHT);
    m_objLaserHorizontal->SetActive(t != BUFF_TYPE::LASER_UPDOWN);
    // LASER_X turns the beams to 45 and 135 degrees; the other lasers have them at 0 and 90.
    const float a = t == BUFF_TYPE::LASER_X ? 45.0f : 0.0f;
    m_objLaserVertical->SetLocalEulerAngles({0, 0, a});
    m_objLaserHorizontal->SetLocalEulerAngles({0, 0, a + 90.0f});
    // Set before BuildCollider, which copies the node's tag into the collider.
    GetNode()->SetTag(t == BUFF_TYPE::RANDOM_90 ? "RANDOM_90" : t == BUFF_TYPE::RANDOM_360 ? "RANDOM_360" : "Untagged");
    BuildCollider();
}

void GameBuffItem::BuildCollider() {
    m_colliderDef = {};
    m_colliderDef.type = engine::physics::ShapeType::Circle;
    m_colliderDef.radius = kTriggerRadius;
    m_colliderDef.isTrigger = true;
    m_colliderDef.layer = "buff";
    m_colliderDef.tag = GetNode()->Tag();
    m_colliderDef.node = GetNode();
    // The old collider is destroyed through the owner that created it, so this must happen before
    // m_colliderOwner is replaced below.
    if (OwnsLiveCollider()) {
        GamePhysics::UnregisterCollider(m_collider);
        m_colliderOwner->Destroy(m_collider);
    }
    m_collider = engine::physics::kNoCollider;
    m_colliderOwner = GamePhysics::Colliders();
    // No collider exists yet at this point; the call fills in the position that Create is about to
    // use.
    SyncCollider();
    if (m_colliderOwner == nullptr) return;
    m_collider = m_colliderOwner->Create(m_colliderDef);
    GamePhysics::RegisterCollider(m_collider, this);
}

void GameBuffItem::SyncCollider() {
    m_colliderDef.position = GetNode()->Position().XY();
    if (OwnsLiveCollider()) m_colliderOwner->SetTransform(m_collider, m_colliderDef.position, 0);
}

void GameBuffItem::SetNextRound() { SyncCollider(); }

// Fades the sprites out, then calls onComplete. The collider is switched off at once, so balls no
// longer touch a buff that is fading.
void GameBuffItem::ShowHideEffect(std::function<void()> onComplete) {
    m_onHidden = std::move(onComplete);
    StopSequence(m_hide);
    m_hide = StartSequence(Util::Tween::TweenSeconds(
        kHideSec, [this](float t) { ShowHiddenBy(t); }, [this] { EndHide(); }, engine::Time::Get().StartedFrameSec()));
    if (OwnsLiveCollider()) m_colliderOwner->SetEnabled(m_collider, false);
}

void GameBuffItem::ShowHiddenBy(float sec) {
    // Opacity falls evenly from 1 to 0, being 0.5 at half of kHideSec; the clamp keeps a late last
    // frame from making it negative.
    const float a = 1 - std::min(sec / kHideSec, 1.0f);
    for (engine::Sprite* s : m_sprites) s->color = engine::Color{1, 1, 1, a};
}

void GameBuffItem::EndHide() {
    // Moved out before the call, because the callback may disable this object or start another
    // hide, and both write m_onHidden.
    auto done = std::move(m_onHidden);
    m_onHidden = nullptr;
    if (done) done();
}

void GameBuffItem::OnBallContact(const engine::physics::Contact&) { Touch(); }

void GameBuffItem::Touch() {
    if (m_buffData == nullptr || IsHiding()) return;
    // The cell and type are copied before the callback, since afterwards m_buffData may be null or
    // point to another buff. The laser flash uses these copies.
    GameBuffData* buff = m_buffData;
    const int x = buff->posiX, y = buff->posiY;
    const BUFF_TYPE type = buff->type;
    // A copy: a pick-up inside the call returns this object to the pool and re-binds it.
    TouchAction action = m_actionCollisionBuff;
    if (action) action(buff);
    if (IsLineLaserBuff(type) && m_effects != nullptr) m_effects->ShowBuffLaserFlash(x, y, type);
    // The burst starts only if the object still shows the same buff after the callback.
    if (type == BUFF_TYPE::LASER_CIRCLE && m_buffData == buff) StartBurst();
}

void GameBuffItem::StartBurst() {
    m_burst->GetNode()->SetActive(true);
    m_burst->color = engine::Color::White();
    m_tornadoSpeed = m_tornadoMaxSpeed;
    // A new touch restarts the burst from full speed and full brightness instead of running two at
    // once.
    StopSequence(m_burstRun);
    m_burstRun = StartSequence(Util::Tween::TweenSeconds(
        kBurstHoldSec + kBurstEaseSec, [this](float t) { ShowBurstAt(t); },
        [this] { m_burst->GetNode()->SetActive(false); }, engine::Time::Get().StartedFrameSec()));
}

// The whirl spins at full speed for a moment, then eases back as its flash fades.
void GameBuffItem::ShowBurstAt(float sec) {
    if (sec <= kBurstHoldSec) return;
    // k runs from 0 to 1 over the easing part. At k = 0.5 the speed is halfway between maximum and
    // default, and the flash has opacity 0.5.
    const float k = Util::EasingCurve::GetValue(0.0f, 1.0f, std::min((sec - kBurstHoldSec) / kBurstEaseSec, 1.0f),
                                                EASING_TYPE::easeOutCubic);
    m_tornadoSpeed = m_tornadoMaxSpeed + (m_tornadoDefaultSpeed - m_tornadoMaxSpeed) * k;
    m_burst->color.a = 1 - k;
}

void GameBuffItem::Update(float dtSec) {
    if (m_buffData == nullptr) return;
    // These angles come from the level's shared state, so all buffs of one kind point the same way
    // at any moment.
    if (m_transAim90->ActiveSelf()) m_transAim90->SetLocalEulerAngles({0, 0, m_play->random90});
    if (m_transCannon->ActiveSelf()) m_transCannon->SetLocalEulerAngles({0, 0, m_play->random360});
    if (m_transTornadoEffect->ActiveSelf()) {
        // The angle runs downward and is wrapped by whole turns, for example from -365 to -5, so
        // it does not grow without limit and lose precision.
        m_tornadoAngle -= dtSec * m_tornadoSpeed;
        while (m_tornadoAngle < -360.0f) m_tornadoAngle += 360.0f;
        m_transTornadoEffect->SetLocalEulerAngles({0, 0, m_tornadoAngle});
    }
}

void GameBuffItem::OnEnable() {
    if (OwnsLiveCollider()) m_colliderOwner->SetEnabled(m_collider, true);
}

void GameBuffItem::OnDisable() {
    StopSequence(m_burstRun);
    StopSequence(m_hide);
    // A fade cut short by disabling drops its callback without calling it. The colours go back to
    // white so that the next use does not start transparent.
    m_onHidden = nullptr;
    for (engine::Sprite* s : m_sprites) s->color = engine::Color::White();
    if (OwnsLiveCollider()) m_colliderOwner->SetEnabled(m_collider, false);
}

void GameBuffItem::OnDestroy() {
    // The collider is unregistered before it is destroyed, so no registration is left pointing to
    // this object.
    if (OwnsLiveCollider()) {
        GamePhysics::UnregisterCollider(m_collider);
        m_colliderOwner->Destroy(m_collider);
    }
    m_collider = engine::physics::kNoCollider;
}
