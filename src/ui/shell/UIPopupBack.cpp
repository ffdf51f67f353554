#include "ui/shell/UIPopupBack.h"

#include "engine/scene/Node.h"

void UIPopupBack::Awake() {
    if (m_imgBack == nullptr) m_imgBack = GetNode()->GetBehaviour<engine::UiImage>();
}

void UIPopupBack::SetActivePopupBack(bool isActive) {
    Awake();  // may be asked before it was ever shown
    GetNode()->SetActive(isActive);
}

void UIPopupBack::SetTransparent(float alpha) {
    if (m_imgBack != nullptr) m_imgBack->color = engine::Color{0.0f, 0.0f, 0.0f, alpha};
}

void UIPopupBack::SetRaycastTarget(bool isActive) {
    if (m_imgBack != nullptr) m_imgBack->touchTarget = isActive;
}
