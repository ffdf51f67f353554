#include "game/board/GameBrickItem.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/app/Time.h"
#include "engine/core/PortableMath.h"
#include "engine/scene/Node.h"
#include "game/board/GameEffectSide.h"
#include "game/board/SplashLightningEffect.h"
#include "game/board/SpriteManager.h"
#include "game/content/BrickInk.h"
#include "game/content/DataBrick.h"
#include "game/level/IngameData.h"
#include "game/level/IngameMeta.h"
#include "util/Tween.h"

namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float kCell = ConstData::brickSize;
constexpr float kLargeStep = 0.32f;  // half a cell with its gap, to the middle of a large brick
// The label's shadow, down and to the right by these fractions of its size.
constexpr float kShadowRight = 0.04f;
constexpr float kShadowDown = 0.05f;
constexpr std::array<const char*, 4> kTipNames = {"TipLeft", "TipRight", "TipUp", "TipDown"};

float Signed(float v, float magnitude) { return v >= 0 ? v + magnitude : v - magnitude; }

}  // namespace

const std::vector<Vec2>& GameBrickItem::SplashCircleOutline() {
    static const std::vector<Vec2> kOutline = {{0, 0.32f},  {0.277f, 0.16f},   {0.277f, -0.16f},
                                               {0, -0.32f}, {-0.277f, -0.16f}, {-0.277f, 0.16f}};
    return kOutline;
}

engine::Sprite* GameBrickItem::AddSprite(engine::Node* parent, const char* name, float z, int order) {
    engine::Node* n = parent->CreateChild(name);
    n->SetLocalPosition({0, 0, z});
    auto* s = n->AddBehaviour<engine::Sprite>();
    s->sizeWorld = {kCell, kCell};
    s->sortingOrder = order;
    return s;
}

void GameBrickItem::Build(GameEffectSide* effects, const Data::LevelInPlay& play) {
    m_effects = effects;
    m_play = &play;
    if (m_root != nullptr) return;
    engine::Node* self = GetNode();
    m_root = self->CreateChild("Root");
    m_flashBack = AddSprite(m_root, "FlashBack", 2, 1);
    m_block = AddSprite(m_root, "Block", 0, 2);
    m_flashFront = AddSprite(m_root, "FlashFront", -2, 3);
    m_splash = AddSprite(m_root, "SplashHighlight", -1, 4);
    m_closed = AddSprite(m_root, "CloseMark", -3, 5)->GetNode();
    m_open = AddSprite(m_root, "OpenMark", -3, 5)->GetNode();
    for (engine::Node* lock : {m_closed, m_open}) {
        lock->GetBehaviour<engine::Sprite>()->sizeWorld = {BrickFaceLayout::kLockSize, BrickFaceLayout::kLockSize};
    }
    m_closed->GetBehaviour<engine::Sprite>()->path = SpriteManager::kBrickClosed;
    m_open->GetBehaviour<engine::Sprite>()->path = SpriteManager::kBrickOpen;
    m_event = AddSprite(m_root, "EventMark", -3, 6);
    m_arrowH = m_root->CreateChild("ArrowHorizontal");
    m_arrowV = m_root->CreateChild("ArrowVertical");
    // One tip each way; the sprites point right and up, the others are turned.
    for (int i = 0; i < 4; ++i) {
        const bool across = i < 2;
        engine::Sprite* tip = AddSprite(across ? m_arrowH : m_arrowV, kTipNames[static_cast<std::size_t>(i)], -3, 6);
        tip->path = across ? SpriteManager::kArrowHorizontal : SpriteManager::kArrowVertical;
        tip->sizeWorld = across ? engine::Vec2{BrickFaceLayout::kArrowDepth, BrickFaceLayout::kArrowLength}
                                : engine::Vec2{BrickFaceLayout::kArrowLength, BrickFaceLayout::kArrowDepth};
        if (i == 0 || i == 3) tip->GetNode()->SetLocalEulerAngles({0, 0, 180});
        m_arrowTips[static_cast<std::size_t>(i)] = tip->GetNode();
    }
    m_laserGlow = AddSprite(m_root, "LaserGlow", 1, 1)->GetNode();
    m_laserGlow->GetBehaviour<engine::Sprite>()->path = SpriteManager::kLaserGlow;
    m_labelNode = m_root->CreateChild("Label");
    m_label = m_labelNode->AddBehaviour<engine::WorldText>();
    m_label->font = "bold";
    m_label->heightWorld = BrickFaceLayout::kLabelHeight;
    m_label->sortingOrder = 8;
    m_labelShadow = m_labelNode->CreateChild("Shadow")->AddBehaviour<engine::WorldText>();
    m_labelShadow->font = "bold";
    m_labelShadow->sortingOrder = 7;
    // Behind the label, for the colour-safe look: light bricks keep white digits readable.
    m_labelPlate = m_labelNode->CreateChild("Plate");
    m_labelPlate->SetLocalPosition({0, 0, 0.5f});
    auto* plate = m_labelPlate->AddBehaviour<engine::FilledShape>();
    plate->color = BrickInk::kPlate;
    plate->sortingOrder = 6;
    m_cue = AddSprite(m_root, "ColorCue", -5, 9);
    m_cue->sizeWorld = {BrickFaceLayout::kCueSize, BrickFaceLayout::kCueSize};
    m_splashLine = m_root->CreateChild("SplashOutline")->AddBehaviour<SplashLightningEffect>();
    m_flashFront->GetNode()->SetActive(false);
    m_flashBack->GetNode()->SetActive(false);
    ShowSplash(false);
}

void GameBrickItem::SetData(GameBrickData* brick, HitAction onCollision) {
    m_brickData = brick;
    m_actionCollisionBlock = std::move(onCollision);
    m_colorIndex = -1;
    if (brick == nullptr || m_root == nullptr) return;
    const Vec3 turn{0, 0, static_cast<float>(brick->rotation) * 90.0f};
    for (engine::Sprite* s : {m_block, m_flashFront, m_flashBack, m_splash}) s->GetNode()->SetLocalEulerAngles(turn);
    LayOut();
    BuildCollider();
    SetHp();
    const BRICK_EVENT_TYPE e = brick->eventType;
    m_event->path = SpriteManager::GetEvent(e);
    m_event->GetNode()->SetActive(!m_event->path.empty());
    m_arrowH->SetActive(e == BRICK_EVENT_TYPE::bomb_left_right || e == BRICK_EVENT_TYPE::bomb_4direction);
    m_arrowV->SetActive(e == BRICK_EVENT_TYPE::bomb_up_down || e == BRICK_EVENT_TYPE::bomb_4direction);
    m_laserGlow->SetActive(e == BRICK_EVENT_TYPE::laser);
    CheckOpenClose();
    m_block->color = engine::Color::White();
    SetLabelAlpha(1);
    ApplyFace();
}

void GameBrickItem::LayOut() {
    const GameBrickData& b = *m_brickData;
    const bool square = b.type == BRICK_SHAPE::square;
    const Vec3 middle{(b.width - 1) * kLargeStep, (b.height - 1) * kLargeStep, 0};
    const Vec2 size = square ? Vec2{b.width * kCell + (b.width - 1) * 0.02f, b.height * kCell + (b.height - 1) * 0.02f}
                             : Vec2{kCell, kCell};
    const Vec3 centre = square ? middle : Vec3{};
    for (engine::Sprite* s : {m_block, m_flashFront, m_flashBack, m_splash}) {
        s->sizeWorld = size;
        const float z = s->GetNode()->LocalPosition().z;
        s->GetNode()->SetLocalPosition({centre.x, centre.y, z});
    }
    m_laserGlow->SetLocalPosition({centre.x, centre.y, m_laserGlow->LocalPosition().z});
    m_face = {};
}

FaceRequest GameBrickItem::CurrentFace() const {
    const GameBrickData& b = *m_brickData;
    FaceRequest r;
    r.shape = b.type;
    r.rotation = static_cast<int>(b.rotation);
    r.width = b.width;
    // A large brick still coming in lays out the rows already on the board (the rest is behind
    // the band above the top wall).
    r.height = b.type == BRICK_SHAPE::square ? std::clamp(ConstData::mapY - b.posiY, 1, b.height) : b.height;
    r.digits = static_cast<int>(m_label->text.size());
    r.event = b.eventType;
    r.cue = IngameMeta::Get().colorSafe() && !b.IsUnbreakableKind();
    r.largeNumbers = IngameMeta::Get().largeNumbers();
    if (const BrickHpPosiData* p =
            Data::Brick::GetBrickHpPosiData(static_cast<int>(b.type), static_cast<int>(b.rotation))) {
        r.labelAt = p->position.XY();
    }
    return r;
}

void GameBrickItem::PlaceMark(engine::Node* n, const FaceBox& box) {
    n->SetLocalPosition({box.centre.x, box.centre.y, n->LocalPosition().z});
}

// Lays the digits and the marks out again when what they depend on changed.
void GameBrickItem::ApplyFace() {
    if (m_brickData == nullptr || m_root == nullptr) return;
    const FaceRequest r = CurrentFace();
    if (m_face && *m_face == r) return;
    m_face = r;
    const FaceLayout face = BrickFaceLayout::LayOut(r);
    const float h = face.labelHeight;
    m_labelNode->SetLocalPosition({face.labelAt.x, face.labelAt.y, -4});
    m_label->heightWorld = h;
    m_labelShadow->heightWorld = h;
    m_labelShadow->GetNode()->SetLocalPosition({kShadowRight * h, -kShadowDown * h, 0.1f});
    auto* plate = m_labelPlate->GetBehaviour<engine::FilledShape>();
    plate->sizeWorld = {face.digits.half.x * 2 + 0.04f, face.digits.half.y * 2 + 0.02f};
    plate->cornerRadiusWorld = 0.06f;
    m_labelPlate->SetLocalPosition({0, face.digits.centre.y - face.labelAt.y, 0.5f});
    for (const auto& [mark, box] : face.marks) {
        switch (mark) {
            case FaceMark::Event:
                PlaceMark(m_event->GetNode(), box);
                m_event->sizeWorld = box.half * 2;
                break;
            case FaceMark::Cue:
                PlaceMark(m_cue->GetNode(), box);
                m_cue->sizeWorld = box.half * 2;
                break;
            case FaceMark::Lock:
                PlaceMark(m_closed, box);
                PlaceMark(m_open, box);
                break;
            default:
                PlaceMark(m_arrowTips[static_cast<std::size_t>(static_cast<int>(mark) -
                                                               static_cast<int>(FaceMark::ArrowLeft))],
                          box);
                break;
        }
    }
}

void GameBrickItem::SetLabelAlpha(float a) {
    m_label->color.a = a;
    m_labelShadow->color.a = m_shadowAlpha * a;
}

void GameBrickItem::BuildCollider() {
    const GameBrickData& b = *m_brickData;
    engine::physics::ColliderDef def;
    def.layer = "block";
    def.node = GetNode();
    m_splashOutline.clear();
    if (b.type == BRICK_SHAPE::circle) {
        def.type = engine::physics::ShapeType::Circle;
        def.radius = kCircleRadius;
        m_splashOutline = SplashCircleOutline();
    } else {
        def.type = engine::physics::ShapeType::Polygon;
        const BrickShapeData* shape =
            Data::Brick::GetBrickShapeData(static_cast<int>(b.type), static_cast<int>(b.rotation));
        if (shape != nullptr) m_splashOutline = shape->arrayPoints;
        def.points = m_splashOutline;
        if (b.type == BRICK_SHAPE::square) {
            const float gx = (b.width - 1) * 0.005f, gy = (b.height - 1) * 0.005f;
            for (Vec2& p : def.points) p = {Signed(p.x * b.width, gx), Signed(p.y * b.height, gy)};
        }
    }
    m_colliderDef = def;
    m_splashLine->SetData(m_splashOutline, b.width, b.height);
    // The outline effect grows with the brick: corners above 0 move out by the extra cells.
    for (Vec2& p : m_splashOutline) {
        if (p.x > 0) p.x += (b.width - 1) * ConstData::blockGap;
        if (p.y > 0) p.y += (b.height - 1) * ConstData::blockGap;
    }
    ColliderService* service = GamePhysics::Colliders();
    if (OwnsLiveCollider()) {
        GamePhysics::UnregisterCollider(m_collider);
        m_colliderOwner->Destroy(m_collider);
    }
    m_collider = engine::physics::kNoCollider;
    m_colliderOwner = service;
    if (service == nullptr || (def.type == engine::physics::ShapeType::Polygon && def.points.size() < 3)) return;
    SyncCollider();
    m_collider = service->Create(m_colliderDef);
    GamePhysics::RegisterCollider(m_collider, this);
}

void GameBrickItem::SyncCollider() {
    if (m_brickData == nullptr) return;
    const bool square = m_brickData->type == BRICK_SHAPE::square;
    const Vec2 offset =
        square ? Vec2{(m_brickData->width - 1) * kLargeStep, (m_brickData->height - 1) * kLargeStep} : Vec2{};
    m_colliderDef.position = GetNode()->Position().XY() + offset;
    if (OwnsLiveCollider()) {
        m_colliderOwner->SetTransform(m_collider, m_colliderDef.position, 0);
    }
}

void GameBrickItem::SetHp() {
    if (m_brickData == nullptr) return;
    const GameBrickData& b = *m_brickData;
    m_labelNode->SetActive(!b.IsUnbreakableKind());
    const std::size_t digits = m_label->text.size();
    m_label->text = std::to_string(b.hp);
    m_labelShadow->text = m_label->text;
    if (m_colorIndex < 0 || b.hp < b.hpRateValue[static_cast<std::size_t>(m_colorIndex)]) {
        RefreshColor();
    } else if (m_label->text.size() != digits) {
        // Same colour, so the same ink and glyph: only the layout can change, with the length.
        ApplyFace();
    }
}

void GameBrickItem::RefreshColor() {
    const GameBrickData& b = *m_brickData;
    // A brick bound again with fewer points (after an undo) takes their colour at once.
    m_colorIndex = std::max(m_colorIndex, 0);
    while (m_colorIndex < 9 && b.hpRateValue[static_cast<std::size_t>(m_colorIndex)] > b.hp) ++m_colorIndex;
    m_color = b.colorData.m_arrayColor[static_cast<std::size_t>(m_colorIndex)];
    ChangeBrickType();
}

void GameBrickItem::ChangeBrickType() {
    if (m_brickData == nullptr || m_root == nullptr) return;
    const std::string path = SpriteManager::GetBrick(Controller::Ingame::GetBrickType(), m_brickData->type, m_color);
    m_block->path = path;
    m_flashFront->path = path;
    m_flashBack->path = path;
    m_splash->path = SpriteManager::GetSplash(m_brickData->type);
    ApplyLegibility();
}

void GameBrickItem::ApplyLegibility() {
    const bool safe = IngameMeta::Get().colorSafe();
    m_cue->path = SpriteManager::GetColorCue(m_color);
    m_cue->GetNode()->SetActive(safe && !m_brickData->IsUnbreakableKind());
    m_labelPlate->SetActive(safe);
    const DigitInk ink = BrickInk::On(Controller::Ingame::GetBrickType(), m_color, safe);
    const float alpha = m_label->color.a;
    m_label->color = ink.digits;
    m_labelShadow->color = ink.shadow;
    // Dark digits stand out from a light face on their own; white ones need the edge.
    m_labelShadow->GetNode()->SetActive(ink.digits == BrickInk::kLight);
    m_shadowAlpha = ink.shadow.a;
    SetLabelAlpha(alpha);
    ApplyFace();
}

void GameBrickItem::CheckOpenClose() {
    const bool oc = m_brickData != nullptr && m_brickData->type == BRICK_SHAPE::open_and_close;
    m_closed->SetActive(oc && !m_brickData->enableBreak);
    m_open->SetActive(oc && m_brickData->enableBreak);
}

// A hit while the flash runs does not start it again: fast hits would hold it on for good. A hit
// inside a physics step falls in a frame whose time has begun already, so that frame counts.
void GameBrickItem::CollisionEffect() {
    const float inSec = engine::Time::Get().StartedFrameSec();
    if (!m_flash.IsRunning()) {
        for (engine::Sprite* s : {m_flashFront, m_flashBack}) s->GetNode()->SetActive(true);
        m_flash = StartSequence(Util::Tween::TweenSeconds(
            kHitFlashSec, [this](float t) { ShowHitFlash(t); }, [this] { EndHitFlash(); }, inSec));
    }
    if (m_play->enableSplash) {
        StopSequence(m_splashHold);
        ShowSplash(true);
        m_splashHold = StartSequence(Util::Tween::TweenSeconds(
            kSplashHoldSec, {}, [this] { ShowSplash(false); }, inSec));
    }
}

void GameBrickItem::ShowHitFlash(float t) {
    const float fade = std::clamp((t - kFlashFadeFromSec) / kFlashFadeSec, 0.0f, 1.0f);
    for (engine::Sprite* s : {m_flashFront, m_flashBack}) s->color = engine::Color{1, 1, 1, 0.9f * (1 - fade)};
    const float swell = t < 2 * kHitPeakSec ? 1.0f - std::abs(t / kHitPeakSec - 1.0f) : 0.0f;
    m_labelNode->SetLocalScale({1 + kHitLabelSwell * swell, 1 + kHitLabelSwell * swell, 1});
    m_open->SetLocalScale({1 + kHitOpenSwell * swell, 1 + kHitOpenSwell * swell, 1});
}

void GameBrickItem::EndHitFlash() {
    m_flashFront->GetNode()->SetActive(false);
    m_flashBack->GetNode()->SetActive(false);
    m_labelNode->SetLocalScale({1, 1, 1});
    m_open->SetLocalScale({1, 1, 1});
}

bool GameBrickItem::IsSplashShown() const { return m_splash != nullptr && m_splash->GetNode()->ActiveSelf(); }

void GameBrickItem::ShowSplash(bool on) {
    m_splash->GetNode()->SetActive(on);
    m_splashLine->GetNode()->SetActive(on);
}

void GameBrickItem::AppearNewBlock() {
    StopSequence(m_appear);
    m_block->color.a = 0;
    SetLabelAlpha(0);
    m_appear = StartSequence(Util::Tween::TweenSeconds(kAppearSec, [this](float t) {
        const float a = std::min(t / kAppearSec, 1.0f);
        m_block->color.a = a;
        SetLabelAlpha(a);
    }));
}

void GameBrickItem::EffectReduceHpItem() {
    m_animState = "BrickReduceHpAnimation";
    StopSequence(m_anim);
    auto dip = [this](float t) {
        const float k = engine::PortableSin(std::min(t / kReduceHpSec, 1.0f) * 3.14159265f);
        m_root->SetLocalScale({1 - kReduceHpDip * k, 1 - kReduceHpDip * k, 1});
    };
    auto end = [this] {
        m_animState.clear();
        m_root->SetLocalScale({1, 1, 1});
    };
    m_anim = StartSequence(Util::Tween::TweenSeconds(kReduceHpSec, dip, end));
}

void GameBrickItem::ShowLightning(const std::vector<GameBrickData*>& targets) {
    if (m_effects == nullptr || m_brickData == nullptr) return;
    std::vector<const GameBrickData*> list(targets.begin(), targets.end());
    m_effects->ShowLightningEffect(m_brickData->posiX, m_brickData->posiY, list);
}

void GameBrickItem::OnBallContact(const engine::physics::Contact&) { Hit(); }

void GameBrickItem::Hit() {
    if (m_brickData == nullptr) return;
    IngameMeta::Get().playEffect(m_play->enableSplash ? "BrickImpact_UseSkill" : "BrickImpact");
    // A copy: a break inside the call re-binds this pooled object and replaces the member.
    HitAction action = m_actionCollisionBlock;
    if (action) action(m_brickData);
}

void GameBrickItem::Update(float /*dtSec*/) {
    if (m_brickData != nullptr && m_brickData->type == BRICK_SHAPE::square && m_brickData->height > 1) {
        ApplyFace();
    }
}

void GameBrickItem::OnEnable() {
    m_paletteSub = engine::Subscription(Controller::Ingame::m_eventChangeBrick, [this] { ChangeBrickType(); });
    if (m_root == nullptr) return;
    m_root->SetLocalPosition({});
    m_root->SetLocalScale({1, 1, 1});
    m_labelNode->SetLocalScale({1, 1, 1});
    m_open->SetLocalScale({1, 1, 1});
    m_flashFront->GetNode()->SetActive(false);
    m_flashBack->GetNode()->SetActive(false);
    ShowSplash(false);
    if (OwnsLiveCollider()) {
        m_colliderOwner->SetEnabled(m_collider, true);
    }
}

void GameBrickItem::OnDisable() {
    m_paletteSub.Reset();
    m_animState.clear();
    if (m_root != nullptr) ShowSplash(false);
    if (OwnsLiveCollider()) {
        m_colliderOwner->SetEnabled(m_collider, false);
    }
}

void GameBrickItem::OnDestroy() {
    if (OwnsLiveCollider()) {
        GamePhysics::UnregisterCollider(m_collider);
        m_colliderOwner->Destroy(m_collider);
    }
    m_collider = engine::physics::kNoCollider;
}
