#include "game/board/GameBrickItem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/PortableMath.h"
#include "engine/scene/Node.h"
#include "game/board/SpriteManager.h"
#include "game/content/DataBrick.h"
#include "game/effects/GameEffectSide.h"
#include "game/effects/SplashLightningEffect.h"
#include "game/level/IngameData.h"
#include "game/level/IngameMeta.h"

namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float kCell = ConstData::brickSize;
constexpr float kLargeStep = 0.32f;  // half a cell with its gap, to the middle of a large brick
constexpr float kEventBadge = 0.26f;
constexpr float kCueSize = 0.24f;
constexpr float kLabelHeight = 0.28f;
constexpr float kLargeLabelHeight = 0.38f;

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
    m_closed->GetBehaviour<engine::Sprite>()->path = SpriteManager::kBrickClosed;
    m_open->GetBehaviour<engine::Sprite>()->path = SpriteManager::kBrickOpen;
    m_event = AddSprite(m_root, "EventMark", -3, 6);
    m_arrowH = AddSprite(m_root, "ArrowHorizontal", -3, 6)->GetNode();
    m_arrowV = AddSprite(m_root, "ArrowVertical", -3, 6)->GetNode();
    m_arrowH->GetBehaviour<engine::Sprite>()->path = SpriteManager::kArrowHorizontal;
    m_arrowV->GetBehaviour<engine::Sprite>()->path = SpriteManager::kArrowVertical;
    m_laserGlow = AddSprite(m_root, "LaserGlow", 1, 1)->GetNode();
    m_laserGlow->GetBehaviour<engine::Sprite>()->path = SpriteManager::kLaserGlow;
    m_labelNode = m_root->CreateChild("Label");
    m_label = m_labelNode->AddBehaviour<engine::WorldText>();
    m_label->heightWorld = kLabelHeight;
    m_label->sortingOrder = 8;
    // Behind the label, for the colour-safe look: light bricks keep white digits readable.
    m_labelPlate = m_labelNode->CreateChild("Plate");
    m_labelPlate->SetLocalPosition({0, 0, 0.5f});
    auto* plate = m_labelPlate->AddBehaviour<engine::FilledShape>();
    plate->color = engine::Color{0.06f, 0.08f, 0.13f, 0.6f};
    plate->sortingOrder = 7;
    m_cue = AddSprite(m_root, "ColorCue", -5, 9);
    m_cue->sizeWorld = {kCueSize, kCueSize};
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
    m_label->color = engine::Color::White();
}

void GameBrickItem::LayOut() {
    const GameBrickData& b = *m_brickData;
    const bool square = b.type == BRICK_SHAPE::square;
    const Vec3 middle{(b.width - 1) * kLargeStep, (b.height - 1) * kLargeStep, 0};
    Vec3 label{middle.x, middle.y, -4};
    if (!square) {
        const BrickHpPosiData* p =
            Data::Brick::GetBrickHpPosiData(static_cast<int>(b.type), static_cast<int>(b.rotation));
        label = p != nullptr ? p->position : Vec3{0, 0, -4};
    }
    m_labelNode->SetLocalPosition(label);
    const Vec2 size = square ? Vec2{b.width * kCell + (b.width - 1) * 0.02f, b.height * kCell + (b.height - 1) * 0.02f}
                             : Vec2{kCell, kCell};
    const Vec3 centre = square ? middle : Vec3{};
    for (engine::Sprite* s : {m_block, m_flashFront, m_flashBack, m_splash}) {
        s->sizeWorld = size;
        const float z = s->GetNode()->LocalPosition().z;
        s->GetNode()->SetLocalPosition({centre.x, centre.y, z});
    }
    for (engine::Node* n : {m_closed, m_open, m_arrowH, m_arrowV, m_laserGlow}) {
        n->SetLocalPosition({centre.x, centre.y, n->LocalPosition().z});
    }
    // The colour glyph takes the bottom-right corner, opposite the event badge.
    const float cueInset = kCueSize / 2 + 0.02f;
    m_cue->GetNode()->SetLocalPosition(
        {centre.x + size.x / 2 - cueInset, centre.y - size.y / 2 + cueInset, m_cue->GetNode()->LocalPosition().z});
    // The event badge sits in the top-left corner so the points stay readable over it.
    const float inset = kEventBadge / 2 + 0.01f;
    m_event->sizeWorld = {kEventBadge, kEventBadge};
    m_event->GetNode()->SetLocalPosition(
        {centre.x - size.x / 2 + inset, centre.y + size.y / 2 - inset, m_event->GetNode()->LocalPosition().z});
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
    m_label->text = std::to_string(b.hp);
    if (m_colorIndex < 0 || b.hp < b.hpRateValue[static_cast<std::size_t>(m_colorIndex)]) {
        RefreshColor();
    } else {
        ApplyLegibility();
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
    m_label->heightWorld = IngameMeta::Get().largeNumbers() ? kLargeLabelHeight : kLabelHeight;
    m_labelPlate->SetActive(safe);
    // Wide enough for the points shown, at the label's size.
    const float digits = static_cast<float>(std::max<std::size_t>(m_label->text.size(), 1));
    m_labelPlate->GetBehaviour<engine::FilledShape>()->sizeWorld = {
        std::min(0.06f + digits * 0.55f * m_label->heightWorld, kCell - 0.1f), m_label->heightWorld};
    m_labelPlate->GetBehaviour<engine::FilledShape>()->cornerRadiusWorld = 0.06f;
}

void GameBrickItem::CheckOpenClose() {
    const bool oc = m_brickData != nullptr && m_brickData->type == BRICK_SHAPE::open_and_close;
    m_closed->SetActive(oc && !m_brickData->enableBreak);
    m_open->SetActive(oc && m_brickData->enableBreak);
}

void GameBrickItem::CollisionEffect() {
    if (m_flashSec < 0) {
        m_flashSec = 0;
        for (engine::Sprite* s : {m_flashFront, m_flashBack}) {
            s->GetNode()->SetActive(true);
            s->color = engine::Color{1, 1, 1, 0.9f};
        }
    }
    if (m_play->enableSplash) {
        m_splashSec = 0.1f;
        ShowSplash(true);
    }
}

bool GameBrickItem::IsSplashShown() const { return m_splash != nullptr && m_splash->GetNode()->ActiveSelf(); }

void GameBrickItem::ShowSplash(bool on) {
    m_splash->GetNode()->SetActive(on);
    m_splashLine->GetNode()->SetActive(on);
}

void GameBrickItem::AppearNewBlock() {
    m_appearSec = 0;
    m_block->color.a = 0;
    m_label->color.a = 0;
}

void GameBrickItem::EffectReduceHpItem() {
    m_animState = "BrickReduceHpAnimation";
    m_animSec = 0;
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

// A large brick still coming in shows its points in the rows already on the board (the rest is
// behind the band above the top wall); once it is all in, in its middle.
void GameBrickItem::KeepLabelOnBoard() {
    const GameBrickData& b = *m_brickData;
    const int rowsIn = std::clamp(ConstData::mapY - b.posiY, 1, b.height);
    const float y = (rowsIn - 1) * kLargeStep;
    const Vec3 at = m_labelNode->LocalPosition();
    if (at.y != y) m_labelNode->SetLocalPosition({at.x, y, at.z});
}

void GameBrickItem::Update(float dtSec) {
    if (m_brickData != nullptr && m_brickData->type == BRICK_SHAPE::square && m_brickData->height > 1) {
        KeepLabelOnBoard();
    }
    if (m_flashSec >= 0) {
        m_flashSec += dtSec;
        const float fade = std::clamp((m_flashSec - 0.05f) / 0.05f, 0.0f, 1.0f);
        for (engine::Sprite* s : {m_flashFront, m_flashBack}) s->color.a = 0.9f * (1 - fade);
        const float pulse = m_flashSec < 0.1f ? 1.0f - std::abs(m_flashSec / 0.05f - 1.0f) : 0.0f;
        m_labelNode->SetLocalScale({1 + 0.7f * pulse, 1 + 0.7f * pulse, 1});
        m_open->SetLocalScale({1 + 0.3f * pulse, 1 + 0.3f * pulse, 1});
        if (m_flashSec >= kHitFlashSec) {
            m_flashSec = -1;
            m_flashFront->GetNode()->SetActive(false);
            m_flashBack->GetNode()->SetActive(false);
            m_labelNode->SetLocalScale({1, 1, 1});
            m_open->SetLocalScale({1, 1, 1});
        }
    }
    if (m_splashSec >= 0) {
        m_splashSec -= dtSec;
        if (m_splashSec < 0) ShowSplash(false);
    }
    if (m_appearSec >= 0) {
        m_appearSec += dtSec;
        const float a = std::min(m_appearSec / kAppearSec, 1.0f);
        m_block->color.a = a;
        m_label->color.a = a;
        if (a >= 1) m_appearSec = -1;
    }
    if (m_animSec >= 0) {
        m_animSec += dtSec;
        const float k = engine::PortableSin(std::min(m_animSec / 0.5f, 1.0f) * 3.14159265f);
        m_root->SetLocalScale({1 - 0.2f * k, 1 - 0.2f * k, 1});
        if (m_animSec >= 0.5f) {
            m_animSec = -1;
            m_animState.clear();
            m_root->SetLocalScale({1, 1, 1});
        }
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
    m_flashSec = m_splashSec = m_appearSec = m_animSec = -1;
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
