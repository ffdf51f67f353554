#include "ui/ingame/notices/UIPopupTutorialFocusItem.h"

#include <string>

#include "engine/scene/SceneManager.h"
#include "engine/ui/UiAnimation.h"
#include "engine/ui/UiRect.h"
#include "ui/shell/ShellSound.h"
#include "ui/shell/UIManager.h"

namespace {

engine::Node* FindInScene(const char* name) {
    engine::Scene* scene = engine::SceneManager::Get().Current();
    if (scene == nullptr) return nullptr;
    for (const auto& root : scene->Roots()) {
        engine::Node* n = root->Name() == name ? root.get() : root->Find(name);
        if (n != nullptr && n->ActiveInHierarchy()) return n;
    }
    return nullptr;
}

// The hand's anchor moves to the centre of the target's rectangle (both in canvas units).
void PointAt(engine::Node* hand, const char* targetName) {
    engine::Node* target = FindInScene(targetName);
    const auto* to = target != nullptr ? target->GetBehaviour<engine::UiRect>() : nullptr;
    auto* from = hand != nullptr ? hand->GetBehaviour<engine::UiRect>() : nullptr;
    if (to == nullptr || from == nullptr || to->Computed().width <= 0.0f) return;
    const engine::Rect& r = to->Computed();
    from->SetAnchors({0, 0}, {0, 0});
    from->anchoredPosition = {0, 0};
    hand->SetLocalPosition({r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0});
}

}  // namespace

void UIPopupTutorialFocusItem::BindTemplate(engine::UiBinder& bind) {
    m_btnClose = bind.Get<engine::UiButton>("BtnClose");
    if (m_btnClose != nullptr) {
        m_closeHome = m_btnClose->GetNode()->Parent();
        m_closeLocal = m_btnClose->GetNode()->LocalPosition();
        if (const auto* rect = m_btnClose->GetNode()->GetBehaviour<engine::UiRect>()) {
            m_closeAnchorMin = rect->anchorMin;
            m_closeAnchorMax = rect->anchorMax;
            m_closePosition = rect->anchoredPosition;
        }
    }
    m_arrayBtnItems.clear();
    m_objHands.clear();
    for (int i = 0; i < kItemCount; ++i) {
        m_arrayBtnItems.push_back(bind.Child("Items/Item" + std::to_string(i)));
        m_objHands.push_back(bind.Child("Hands/Hand" + std::to_string(i)));
    }
    m_objSplashHand = bind.Child("Hands/HandSplash");
}

void UIPopupTutorialFocusItem::OnEnable() {
    for (engine::Node* copy : m_arrayBtnItems) {
        if (copy != nullptr) copy->SetActive(false);
    }
    if (auto* anim = GetNode()->GetBehaviour<engine::UiAnimator>()) anim->Play("HandPoint");
    AddButtonEvent();
}

void UIPopupTutorialFocusItem::OnDisable() { PopupBase::OnDisable(); }

void UIPopupTutorialFocusItem::SetRequest(const PopupRequest& request) {
    if (request.arg == kSplashArg) {
        SetSplash();
    } else {
        SetData(static_cast<ITEM_TYPE>(request.arg));
    }
}

void UIPopupTutorialFocusItem::SetData(ITEM_TYPE type) {
    const int index = static_cast<int>(type);
    ShowHand(index >= 0 && index < static_cast<int>(m_objHands.size()) ? m_objHands[index] : nullptr);
    if (index >= 0 && index < kItemCount) {
        PointAt(m_objHands[index], kItemTargets[index]);
        AttachClose(m_objHands[index], false);
    } else {
        ReturnClose();
    }
}

void UIPopupTutorialFocusItem::SetSplash() {
    ShowHand(m_objSplashHand);
    PointAt(m_objSplashHand, kSplashTarget);
    // The splash button is at the screen's right edge: the close button goes on the hand's left.
    AttachClose(m_objSplashHand, true);
}

// The close button goes with the hand, beside it, so it reads as part of the hint and not as a
// mark of its own floating over the board.
void UIPopupTutorialFocusItem::AttachClose(engine::Node* hand, bool onLeft) {
    if (m_btnClose == nullptr || hand == nullptr) return;
    engine::Node* close = m_btnClose->GetNode();
    close->SetParent(hand, false);
    close->SetLocalPosition({onLeft ? -kCloseBesideHand.x : kCloseBesideHand.x, kCloseBesideHand.y, 0});
    if (auto* rect = close->GetBehaviour<engine::UiRect>()) {
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->anchoredPosition = {};
    }
}

void UIPopupTutorialFocusItem::ReturnClose() {
    if (m_btnClose == nullptr || m_closeHome == nullptr) return;
    engine::Node* close = m_btnClose->GetNode();
    close->SetParent(m_closeHome, false);
    close->SetLocalPosition(m_closeLocal);
    if (auto* rect = close->GetBehaviour<engine::UiRect>()) {
        rect->SetAnchors(m_closeAnchorMin, m_closeAnchorMax);
        rect->anchoredPosition = m_closePosition;
    }
}

void UIPopupTutorialFocusItem::ShowHand(engine::Node* hand) {
    for (engine::Node* h : m_objHands) {
        if (h != nullptr) h->SetActive(h == hand);
    }
    if (m_objSplashHand != nullptr) m_objSplashHand->SetActive(m_objSplashHand == hand);
}

void UIPopupTutorialFocusItem::AddButtonEvent() {
    RemoveButtons();
    AddButton(m_btnClose, [this] { OnClickClose(); });
}

void UIPopupTutorialFocusItem::AndroidBackKey() { OnClickClose(); }

void UIPopupTutorialFocusItem::OnClickClose() {
    PlayButtonSound();
    UIManager::Instance().ClosePopup(this);
}
