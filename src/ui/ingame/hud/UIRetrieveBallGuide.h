#pragma once
// Marks the hint that points at the recall button; the state machine shows and hides it.

#include "engine/scene/Behaviour.h"
#include "engine/ui/UiBinder.h"

class UIRetrieveBallGuide : public engine::Behaviour {
public:
    static constexpr const char* kClassName = "UIRetrieveBallGuide";
    void BindTemplate(engine::UiBinder& bind) {}
};
