#include "ui/rewards/UIPopupGemEffect.h"

#include <string>

#include "audio/SoundManager.h"
#include "data/Profile.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTemplate.h"
#include "rules/Controller.h"
#include "ui/shell/UIGem.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UiParts.h"
#include "util/Move.h"
#include "util/Tween.h"

namespace {

constexpr float kFlightSec = 0.8f;
constexpr float kBetweenGemsSec = 0.1f;
constexpr float kRestAfterSec = 0.6f;

// Lays the canvas out now, so rectangles are current even before the first frame is drawn.
void LayOut(engine::Node* node) {
    for (engine::Node* n = node; n != nullptr; n = n->Parent()) {
        if (auto* canvas = n->GetBehaviour<engine::Canvas>()) canvas->Layout();
    }
}

engine::Vec2 CentreOf(const engine::Node* node) {
    const auto* rect = node != nullptr ? node->GetBehaviour<engine::UiRect>() : nullptr;
    return rect != nullptr ? rect->Computed().Center() : engine::Vec2{};
}

using UiParts::PlayEffect;

}  // namespace

void UIPopupGemEffect::BindTemplate(engine::UiBinder& bind) {
    m_transUIGem = bind.Child("GemRoot");
    m_transRootGemEffect = bind.Child("EffectRoot");
    m_objArriveParticle = bind.Child("EffectRoot/ArriveBurst");
    m_arrayImgEffectGems.clear();
    if (engine::Node* gems = bind.Child("EffectRoot/Gems")) {
        for (const auto& child : gems->Children()) {
            if (auto* image = child->GetBehaviour<engine::UiImage>()) m_arrayImgEffectGems.push_back(image);
        }
    }
    // Fades in fast, holds, and thins out as it reaches the counter.
    const auto* values = bind.Root().GetBehaviour<engine::UiValues>();
    const float fadeIn = values != nullptr ? values->Get("alphaFadeIn", 0.15f) : 0.15f;
    const float fadeOut = values != nullptr ? values->Get("alphaFadeOutFrom", 0.8f) : 0.8f;
    const float end = values != nullptr ? values->Get("alphaEnd", 0.4f) : 0.4f;
    m_curveGemEffectAlpha = Util::AnimationCurve({{0.0f, 0.0f}, {fadeIn, 1.0f}, {fadeOut, 1.0f}, {1.0f, end}});
}

void UIPopupGemEffect::OnEnable() {
    if (m_uiGem == nullptr && m_transUIGem != nullptr) m_uiGem = UIGem::Create(*m_transUIGem);
    if (m_uiGem != nullptr) m_uiGem->SetShopButton(false);
}

void UIPopupGemEffect::OnDisable() {
    StopAllSequences();
    m_coroutineEffect = {};
    m_effectCount = 0;
    HideAll();
    // An interrupted flight still pays: whatever did not land lands now.
    Controller::User::CheckPrevGem(PlayerProfile());
    PopupBase::OnDisable();
}

void UIPopupGemEffect::PayPendingGems(int gemCount, Action onComplete) {
    if (auto* flight = UIManager::Instance().OpenPopup<UIPopupGemEffect>(0.0f, false, false)) {
        flight->SetData(gemCount, std::move(onComplete));
        return;
    }
    Controller::User::CheckPrevGem(UIManager::Instance().PlayerProfile());
    if (onComplete) onComplete();
}

void UIPopupGemEffect::SetData(int gemCount, Action onComplete) {
    if (m_uiGem == nullptr && m_transUIGem != nullptr) m_uiGem = UIGem::Create(*m_transUIGem);
    HideAll();
    // The moves of a stopped flight are its children: they stop with it.
    StopAllSequences();
    m_coroutineEffect = StartSequence(Flight(gemCount, std::move(onComplete)));
}

engine::Vec3 UIPopupGemEffect::TargetLocalPosition() const {
    engine::Node* icon = m_uiGem != nullptr ? m_uiGem->GetGemIconTrans() : nullptr;
    if (icon == nullptr || m_transRootGemEffect == nullptr) return {};
    LayOut(m_transRootGemEffect);
    const engine::Vec2 to = CentreOf(icon);
    const engine::Vec2 from = CentreOf(m_transRootGemEffect);
    const auto* rootRect = m_transRootGemEffect->GetBehaviour<engine::UiRect>();
    const engine::Vec2 scale = rootRect != nullptr ? rootRect->ComputedScale() : engine::Vec2{1, 1};
    return {(to.x - from.x) / (scale.x != 0 ? scale.x : 1), (to.y - from.y) / (scale.y != 0 ? scale.y : 1), 0};
}

engine::Sequence UIPopupGemEffect::Flight(int gemCount, Action onComplete) {
    m_effectCount = 0;
    const engine::Vec3 target = TargetLocalPosition();
    if (m_objArriveParticle != nullptr) m_objArriveParticle->SetLocalPosition(target);
    const int count = static_cast<int>(m_arrayImgEffectGems.size());
    const int share = count > 0 ? gemCount / count : 0;
    for (int i = 0; i < count; ++i) {
        FlyOne(m_arrayImgEffectGems[i], target, share, i == count - 1);
        co_await engine::WaitRealSeconds(kBetweenGemsSec);
    }
    co_await engine::WaitWhile<&UIPopupGemEffect::IsFlying>(this);
    // The remainder of the division and any other pending gems, landed before anyone hears "paid".
    Controller::User::CheckPrevGem(PlayerProfile());
    if (onComplete) onComplete();
    co_await engine::WaitRealSeconds(kRestAfterSec);
    HideAll();
    m_coroutineEffect = {};
    UIManager::Instance().ClosePopup(this);
}

void UIPopupGemEffect::FlyOne(engine::UiImage* image, engine::Vec3 target, int share, bool isLast) {
    engine::Node* node = image->GetNode();
    node->SetActive(true);
    image->SetAlpha(0.0f);
    m_effectCount += 1;
    const engine::Vec3 from{m_random.Range(-250.0f, 250.0f), m_random.Range(-100.0f, 100.0f), 0};
    node->SetLocalPosition(from);
    StartSequence(Util::Move::MoveByTime(
        node, from, target, false, kFlightSec, EASING_TYPE::easeInQuad,
        [this, share, isLast] {
            m_effectCount -= 1;
            Controller::User::AddPrevGem(PlayerProfile(), -share);
            Controller::User::AddGem(PlayerProfile(), share);
            if (!isLast) return;
            PlayEffect(SoundManager::SOUND_EFFECT_TYPE::GemstoneLanding);
            if (m_objArriveParticle != nullptr) m_objArriveParticle->SetActive(true);
        },
        true));
    StartSequence(Util::Tween::TweenFloat(1.2f, 0.7f, kFlightSec, true, EASING_TYPE::linear, {}, [node](float s) {
        node->SetLocalScale({s, s, 1});
    }));
    StartSequence(Util::Tween::TweenFloat(0.0f, 1.0f, kFlightSec, true, m_curveGemEffectAlpha, {},
                                          [image](float a) { image->SetAlpha(a); }));
}

void UIPopupGemEffect::HideAll() {
    for (auto* image : m_arrayImgEffectGems) image->GetNode()->SetActive(false);
    if (m_objArriveParticle != nullptr) m_objArriveParticle->SetActive(false);
}
