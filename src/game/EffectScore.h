#pragma once
// A floating number over a brick: rises, then fades and shrinks (the score) or only fades (the
// damage of the reduce item), and is gone after 1 s.

#include <string>

#include "engine/render/Drawables.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"

class EffectScore : public engine::Behaviour {
public:
    static EffectScore* Create(engine::Node& parent, bool shrink);

    void ShowEffect(int score);
    // The same rise and fade with any text ("-{0}" for the damage).
    void ShowText(std::string text);

    engine::WorldText* m_textScore = nullptr;

private:
    engine::Sequence Float();
    bool m_shrink = true;
};
