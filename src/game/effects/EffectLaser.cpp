#include "game/effects/EffectLaser.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kGap = 0.65f;
constexpr float kHalf = 0.325f;
constexpr float kFlashSec = 0.1f;
constexpr float kDestroySec = 0.2f;

// Cells stepped diagonally from (x, y) by (dx, dy) before the next step would leave the board.
int DiagonalSteps(int x, int y, int dx, int dy) {
    int k = 0;
    while (true) {
        const int nx = x + dx * (k + 1);
        const int ny = y + dy * (k + 1);
        if (nx < 0 || nx > 10 || ny < 0 || ny > 12) return k;
        ++k;
    }
}

float DiagonalArm(int x, int y, int dx, int dy) {
    const int k = DiagonalSteps(x, y, dx, dy);
    return kGap * std::sqrt(2.0f) * static_cast<float>(k) + 2.0f;
}

// How far an arm from the centre of cell (x, y) along the unit direction (dx, dy) runs before it
// leaves the board: the side walls and the top wall half a cell beyond the outer cells, and half a
// cell below row 0, short of the bottom line.
float ReachInBoard(int x, int y, float dx, float dy) {
    float cells = 1e9f;
    if (dx > 0) cells = std::min(cells, (10.5f - static_cast<float>(x)) / dx);
    if (dx < 0) cells = std::min(cells, (static_cast<float>(x) + 0.5f) / -dx);
    if (dy > 0) cells = std::min(cells, (12.5f - static_cast<float>(y)) / dy);
    if (dy < 0) cells = std::min(cells, (static_cast<float>(y) + 0.5f) / -dy);
    return cells * kGap;
}

EffectLaser::CrossSize ClampToBoard(EffectLaser::CrossSize s, int x, int y, bool diagonal) {
    const float d = diagonal ? std::sqrt(0.5f) : 1.0f;
    const float o = diagonal ? d : 0.0f;
    // Arm directions as laid out: top, right, bottom, left (turned -45 degrees for the diagonal).
    s.top = std::min(s.top, ReachInBoard(x, y, o, d));
    s.right = std::min(s.right, ReachInBoard(x, y, d, -o));
    s.bottom = std::min(s.bottom, ReachInBoard(x, y, -o, -d));
    s.left = std::min(s.left, ReachInBoard(x, y, -d, o));
    return s;
}

engine::Node* MakeArm(engine::Node& group, const char* name, float angleDeg) {
    engine::Node* pivot = group.CreateChild(name);
    pivot->SetLocalEulerAngles({0, 0, angleDeg});
    engine::Node* beam = pivot->CreateChild("Beam");
    auto* core = beam->AddBehaviour<engine::Sprite>();
    core->path = "effect/laser_beam";
    core->sortingOrder = 50;
    auto* glow = beam->CreateChild("Glow")->AddBehaviour<engine::Sprite>();
    glow->path = "effect/laser_beam";
    glow->color = engine::Color::Hex(0xff5fd2, 0.45f);
    glow->sortingOrder = 49;
    return pivot;
}
}  // namespace

EffectLaser::CrossSize EffectLaser::SetCrossSize(BUFF_TYPE type, int x, int y) {
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    // The arms are as long as the beams were designed, but never past the board's edge: a longer
    // beam crossed the status line above the top wall and ran below the bottom line.
    switch (type) {
        case BUFF_TYPE::LASER_UPDOWN:
            return ClampToBoard({(13 - fy) * kGap + kHalf, 0, fy * kGap + kHalf, 0}, x, y, false);
        case BUFF_TYPE::LASER_LEFTRIGHT: {
            // The line group turned -90 degrees: its top arm points right, its bottom arm left.
            const CrossSize c = ClampToBoard({0, (10 - fx) * kGap + kHalf, 0, fx * kGap + kHalf}, x, y, false);
            return {c.right, 0, c.left, 0};
        }
        case BUFF_TYPE::LASER_CROSS:
            return ClampToBoard({(14 - fy) * kGap, (11 - fx) * kGap, (fy + 1) * kGap, (fx + 1) * kGap}, x, y, false);
        case BUFF_TYPE::LASER_X:
            // The cross turned -45 degrees: top points up-right, right down-right and so on.
            return ClampToBoard({DiagonalArm(x, y, 1, 1), DiagonalArm(x, y, 1, -1), DiagonalArm(x, y, -1, -1),
                                 DiagonalArm(x, y, -1, 1)},
                                x, y, true);
        default:
            return {};
    }
}

EffectLaser* EffectLaser::Create(engine::Node& parent) {
    engine::Node* node = parent.CreateChild("EffectLaser");
    auto* laser = node->AddBehaviour<EffectLaser>();
    laser->m_objCross = node->CreateChild("Cross");
    laser->m_crossArms = {MakeArm(*laser->m_objCross, "Top", 0), MakeArm(*laser->m_objCross, "Right", -90),
                          MakeArm(*laser->m_objCross, "Bottom", 180), MakeArm(*laser->m_objCross, "Left", 90)};
    laser->m_objLine = node->CreateChild("Line");
    laser->m_lineArms = {MakeArm(*laser->m_objLine, "TopRight", 0), MakeArm(*laser->m_objLine, "BottomLeft", 180)};
    laser->m_objCross->SetActive(false);
    laser->m_objLine->SetActive(false);
    return laser;
}

void EffectLaser::SetData(int x, int y, BUFF_TYPE type) {
    m_type = type;
    m_x = x;
    m_y = y;
    m_objCross->SetLocalEulerAngles({0, 0, type == BUFF_TYPE::LASER_X ? -45.0f : 0.0f});
    m_objLine->SetLocalEulerAngles({0, 0, type == BUFF_TYPE::LASER_LEFTRIGHT ? -90.0f : 0.0f});
    ApplySize();
    m_objCross->SetActive(false);
    m_objLine->SetActive(false);
}

void EffectLaser::ChangePosition(int x, int y) {
    m_x = x;
    m_y = y;
    ApplySize();
}

void EffectLaser::ApplySize() {
    m_size = SetCrossSize(m_type, m_x, m_y);
    auto size = [this](engine::Node* pivot, float length) {
        engine::Node* beam = pivot->Child(0);
        // A beam is drawn centred on its node: half its length out along the arm.
        beam->SetLocalPosition({0, length * 0.5f, 0});
        beam->GetBehaviour<engine::Sprite>()->sizeWorld = {m_laserWidth, length};
        beam->Child(0)->GetBehaviour<engine::Sprite>()->sizeWorld = {m_laserWidth * 1.4f, length};
    };
    size(m_crossArms[0], m_size.top);
    size(m_crossArms[1], m_size.right);
    size(m_crossArms[2], m_size.bottom);
    size(m_crossArms[3], m_size.left);
    size(m_lineArms[0], m_size.top);
    size(m_lineArms[1], m_size.bottom);
}

void EffectLaser::ShowEffect() {
    if (m_coroutineEffect.IsRunning()) return;
    m_coroutineEffect = StartSequence(Flash(false));
}

void EffectLaser::ShowEffectDestroy() {
    StopShowLaser();
    m_coroutineEffect = StartSequence(Flash(true));
}

void EffectLaser::StopShowLaser() {
    StopSequence(m_coroutineEffect);
    m_objCross->SetActive(false);
    m_objLine->SetActive(false);
}

engine::Sequence EffectLaser::Flash(bool destroyAfter) {
    const bool cross = m_type == BUFF_TYPE::LASER_CROSS || m_type == BUFF_TYPE::LASER_X;
    engine::Node* group = cross ? m_objCross : m_objLine;
    group->SetActive(true);
    co_await engine::WaitScaledSeconds(kFlashSec);
    group->SetActive(false);
    if (destroyAfter) {
        co_await engine::WaitScaledSeconds(kDestroySec - kFlashSec);
        GetNode()->Destroy();
    }
    m_coroutineEffect = {};
}
