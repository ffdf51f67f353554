#pragma once
// The gem flight: pending gems fly from the middle of the screen into the popup's own gem counter,
// which counts up as each one lands. It never leaves a pending gem behind: when it is hidden in
// the middle of a flight, the rest lands at once, and the balance is saved before it closes.

#include <functional>
#include <vector>

#include "engine/core/Random.h"
#include "engine/sequence/Sequence.h"
#include "ui/shell/PopupBase.h"
#include "util/AnimationCurve.h"

class UIGem;

class UIPopupGemEffect : public PopupBase {
public:
    static constexpr const char* kClassName = "UIPopupGemEffect";
    using Action = std::function<void()>;

    engine::Node* m_transUIGem = nullptr;
    engine::Node* m_transRootGemEffect = nullptr;
    engine::Node* m_objArriveParticle = nullptr;
    std::vector<engine::UiImage*> m_arrayImgEffectGems;
    Util::AnimationCurve m_curveGemEffectAlpha;
    engine::SequenceHandle m_coroutineEffect;
    UIGem* m_uiGem = nullptr;
    int m_effectCount = 0;

    // What every claim ends with: the pending gems the rules just granted are saved, then flown in;
    // without the flight they land at once and `onComplete` runs at once.
    static void PayPendingGems(int gemCount, Action onComplete);

    // Flies `gemCount` pending gems into the counter, runs `onComplete` (may be empty) and closes.
    void SetData(int gemCount, Action onComplete);

    void BindTemplate(engine::UiBinder& bind) override;
    void OnEnable() override;
    void OnDisable() override;

    // Where a gem lands: the counter's icon, in the local space of the flying gems' parent.
    engine::Vec3 TargetLocalPosition() const;

private:
    engine::Sequence Flight(int gemCount, Action onComplete);
    // A gem is still in the air.
    bool IsFlying() const { return m_effectCount > 0; }
    void FlyOne(engine::UiImage* image, engine::Vec3 target, int share, bool isLast);
    void HideAll();

    engine::Random m_random{0x6E6D};
};
