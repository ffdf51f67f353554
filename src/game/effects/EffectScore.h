#pragma once
// A floating score over a broken brick: rises, then fades and shrinks, and is gone after 1 s.
// EffectReduceHp floats the same way without shrinking.

#include <string>

#include "engine/render/Drawables.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"

class EffectScore : public engine::Behaviour {
public:
    static EffectScore* Create(engine::Node& parent) { return Make<EffectScore>(parent, "EffectScore", true); }

    void ShowEffect(int score);
    // The same rise and fade with any text ("-{0}" for the damage).
    void ShowText(std::string text);

    engine::WorldText* m_textScore = nullptr;

protected:
    template <typename T>
    static T* Make(engine::Node& parent, const char* name, bool shrink) {
        auto* fx = parent.CreateChild(name)->AddBehaviour<T>();
        fx->Build(shrink);
        return fx;
    }
    void Build(bool shrink);

private:
    engine::Sequence Float();
    bool m_shrink = true;
};
