/*
 * Draws the short beat as a pure function of time: one curve gives the band's alpha, another the
 * board's sideways offset, and ShowAt applies both. Play runs ShowAt over a tween and finishes at
 * kBeatSec, where both curves are zero, so the band is hidden and the board is back at rest.
 * OnDisable takes the same final step when a beat is cut short.
 */
#include "game/effects/DeathBeatEffect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/content/GameLayout.h"
#include "util/Tween.h"

namespace {
constexpr int kBandOrder = 60;  // over the bricks and their labels, under the flying effects
constexpr engine::Color kBandColor = engine::Color::Hex(0xff3355);
}  // namespace

DeathBeatEffect* DeathBeatEffect::Create(engine::Node& parent, engine::Node* board) {
    engine::Node* node = parent.CreateChild("DeathBeat");
    auto* beat = node->AddBehaviour<DeathBeatEffect>();
    beat->m_board = board;
    // Taken once, at creation. Offsets are added to this position and not to the current one, so
    // the shake cannot build up into a drift.
    if (board != nullptr) beat->m_boardRest = board->LocalPosition();
    engine::Node* band = node->CreateChild("Band");
    band->SetPosition({0, GameLayout::kBoardOrigin.y, 0});
    beat->m_band = band->AddBehaviour<engine::FilledShape>();
    beat->m_band->sizeWorld = {GameLayout::kRightWall - GameLayout::kLeftWall, 2 * GameLayout::kHalfCell};
    beat->m_band->sortingOrder = kBandOrder;
    beat->m_band->color = {kBandColor.r, kBandColor.g, kBandColor.b, 0.0f};
    band->SetActive(false);
    return beat;
}

// A soft pulse per flash, the middle one at the beat's middle.
float DeathBeatEffect::FlashAlphaAt(float tSec) {
    if (tSec <= 0.0f || tSec >= kBeatSec) return 0.0f;
    const float period = kBeatSec / kFlashes;
    // Runs from 0 to 1 within each flash. At 0.325 s, with a period of about 0.217 s, it is 0.5,
    // so the sine is 1 and the alpha peaks at 0.55.
    const float phase = std::fmod(tSec, period) / period;
    return kFlashAlpha * std::sin(std::numbers::pi_v<float> * phase);
}

float DeathBeatEffect::ShakeAt(float tSec) {
    if (tSec <= 0.0f || tSec >= kBeatSec) return 0.0f;
    const float left = 1.0f - tSec / kBeatSec;
    // The squared factor damps the swing quickly: halfway through the beat its limit is a quarter
    // of 0.09, or 0.0225.
    return kShakeWorld * left * left * std::sin(2.0f * std::numbers::pi_v<float> * kShakeHz * tSec);
}

void DeathBeatEffect::ShowAt(float tSec) {
    if (m_band != nullptr) {
        m_band->color.a = FlashAlphaAt(tSec);
        // Not drawn at all between beats: the frames of play pay nothing for it.
        m_band->GetNode()->SetActive(m_band->color.a > 0.0f);
    }
    if (m_board != nullptr) m_board->SetLocalPosition({m_boardRest.x + ShakeAt(tSec), m_boardRest.y, m_boardRest.z});
}

engine::SequenceHandle DeathBeatEffect::StartBeat() { return StartSequence(Play()); }

engine::Sequence DeathBeatEffect::Play() {
    m_isPlaying = true;
    const engine::SequenceHandle beat =
        StartSequence(Util::Tween::TweenSeconds(kBeatSec, [this](float t) { ShowAt(std::min(t, kBeatSec)); }));
    co_await engine::WaitFor(beat);
    ShowAt(kBeatSec);
    m_isPlaying = false;
}

void DeathBeatEffect::OnDisable() {
    // A still drawn through ShowAt alone does not set the flag, so it is left as it stands.
    if (!m_isPlaying) return;
    ShowAt(kBeatSec);
    m_isPlaying = false;
}
