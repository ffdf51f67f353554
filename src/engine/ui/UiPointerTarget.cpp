#include "engine/ui/UiPointerTarget.h"

#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool UiPointerTarget::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::On(GetNode()).interactable;
}

}  // namespace engine
