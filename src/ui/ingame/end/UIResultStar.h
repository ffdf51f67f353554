#pragma once
// One star of the result: an empty pad, or a star that appears (a glow, a star falling onto the
// pad with the landing sound as it lands, then the lit star with its burst of sparks) and reports
// its index once lit, or a star already lit.

#include <functional>

#include "engine/scene/Behaviour.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/UiBinder.h"

class UIResultStar : public engine::Behaviour {
public:
    static constexpr const char* kClassName = "UIResultStar";
    enum class STAR_STATE { DISABLE = 0, APPEAR_EFFECT = 1, WAIT_EFFECT = 2 };
    static constexpr float kLandingSoundSec = 0.3f;
    static constexpr float kLitSec = 0.5f;

    int m_index = 0;
    std::function<void(int index)> m_actionAppearComplete;
    engine::Node* m_objPad = nullptr;
    engine::Node* m_objAppearEffect = nullptr;
    engine::Node* m_objDrop = nullptr;
    engine::Node* m_objStar = nullptr;
    engine::Node* m_objParticle = nullptr;
    engine::UiAnimator* m_anim = nullptr;

    void BindTemplate(engine::UiBinder& bind);
    void SetState(STAR_STATE state);
    STAR_STATE State() const { return m_state; }
    bool IsLit() const;

    void OnDisable() override;

private:
    void Show(bool pad, bool appear, bool star, bool particle);
    engine::Sequence Appear();

    STAR_STATE m_state = STAR_STATE::DISABLE;
    engine::SequenceHandle m_appear;
};
