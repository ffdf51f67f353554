#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Node.h"

namespace engine {

CanvasGroup::Effect CanvasGroup::On(const Node* node) {
    Effect e;
    for (const Node* n = node; n != nullptr; n = n->Parent()) {
        const auto* g = n->GetBehaviour<CanvasGroup>();
        if (g == nullptr || !g->Enabled()) continue;
        e.alpha *= g->alpha;
        e.interactable = e.interactable && g->interactable;
        e.blocksTouches = e.blocksTouches && g->blocksTouches;
    }
    return e;
}

}  // namespace engine
