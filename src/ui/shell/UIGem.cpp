#include "ui/shell/UIGem.h"

#include <string>

#include "data/Profile.h"
#include "engine/ui/UiTemplateLibrary.h"
#include "rules/Controller.h"
#include "ui/shell/ShellSound.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITranslate.h"
#include "ui/shell/UiParts.h"

namespace {
constexpr const char* kShopPopup = "UIPopupShop";
}

UIGem* UIGem::Create(engine::Node& parent) {
    std::unique_ptr<engine::Node> tree = engine::UiTemplateLibrary::Get().Instantiate(kClassName);
    if (tree == nullptr) return nullptr;
    tree->SetActive(false);
    auto* gem = tree->AddBehaviour<UIGem>();
    engine::UiBinder bind(*tree, kClassName);
    gem->BindTemplate(bind);
    bind.ReportMissing();
    TranslateTexts(*tree);
    engine::Node* node = parent.AddChild(std::move(tree));
    node->SetLocalPosition({0, 0, 0});
    node->SetLocalEulerAngles({0, 0, 0});
    node->SetLocalScale({1, 1, 1});
    node->SetActive(true);
    return gem;
}

void UIGem::BindTemplate(engine::UiBinder& bind) {
    m_btnShop = bind.Get<engine::UiButton>("Counter");
    m_btnBack = bind.Get<engine::UiButton>("BtnBack");
    m_textGemCount = bind.Get<engine::UiText>("Counter/Count");
    m_transGemIcon = bind.Child("Counter/GemIcon");
}

void UIGem::OnEnable() {
    m_gemToken = Controller::User::m_eventChangeGem.Subscribe([this] { Refresh(); });
    if (m_btnShop != nullptr)
        m_shopClick = m_btnShop->AddClickHandler([this] {
            OnClickShop();
            return true;
        });
    if (m_btnBack != nullptr)
        m_backClick = m_btnBack->AddClickHandler([this] {
            OnClickBack();
            return true;
        });
    if (m_btnBack != nullptr) m_btnBack->GetNode()->SetActive(static_cast<bool>(m_actionClickBack));
    Refresh();
}

void UIGem::OnDisable() {
    Controller::User::m_eventChangeGem.Unsubscribe(m_gemToken);
    if (m_btnShop != nullptr) m_btnShop->RemoveClickHandler(m_shopClick);
    if (m_btnBack != nullptr) m_btnBack->RemoveClickHandler(m_backClick);
}

void UIGem::Refresh() {
    const SaveUserData* user = ScreenProfile(*this).data.user.userData.saveData;
    if (m_textGemCount != nullptr) m_textGemCount->SetText(UiParts::Count(user != nullptr ? user->gem : 0));
}

void UIGem::SetShopButton(bool isActive) {
    if (m_btnShop != nullptr) m_btnShop->SetEnabled(isActive);
}

void UIGem::SetBackEvent(Action actionClickBack) {
    m_actionClickBack = std::move(actionClickBack);
    if (m_btnBack != nullptr) m_btnBack->GetNode()->SetActive(static_cast<bool>(m_actionClickBack));
}

void UIGem::OnClickShop() {
    PlayButtonSound();
    // The shop opens on its gem tab once it exists; until then the manager logs and opens nothing.
    UIManager::Instance().OpenPopupByName(kShopPopup);
}

void UIGem::OnClickBack() {
    if (m_actionClickBack) {
        const Action back = m_actionClickBack;
        back();
    }
}
