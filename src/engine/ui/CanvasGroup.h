#pragma once
// Alpha, interactability and touch blocking for a node and everything under it. Groups nest:
// alphas multiply, and one non-interactable or non-blocking group rules its whole subtree.

#include "engine/scene/Behaviour.h"

namespace engine {

class Node;

class CanvasGroup : public Behaviour {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksTouches = true;

    struct Effect {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksTouches = true;
    };
    // The combined effect of every enabled group on the node and its ancestors.
    static Effect On(const Node* node);
};

}  // namespace engine
