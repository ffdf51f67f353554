/*
 * Drives one shop tab: Bind finds its parts, SetData stores type and action, and a press hands the
 * type to that action.
 */
#include "ui/lobby/UIShopTapButton.h"

#include "text/TranslateManager.h"
#include "ui/shell/UITranslate.h"

void UIShopTapButton::Bind(engine::UiBinder& bind, const std::string& path) {
    m_btnTap = bind.Get<engine::UiButton>(path);
    m_imgPad = bind.Get<engine::UiImage>(path);
    m_textBtn = bind.Get<engine::UiText>(path + "/Text");
}

void UIShopTapButton::SetData(SHOP_TYPE type, Action actionClick) {
    m_type = type;
    m_actionClick = std::move(actionClick);
    // SetData runs at each shop opening; a non-zero m_click means the handler is already there,
    // and a second one would report each press twice.
    if (m_btnTap != nullptr && m_click == 0) {
        m_click = m_btnTap->AddClickHandler([this] {
            if (m_actionClick) m_actionClick(m_type);
            return true;
        });
    }
    SetCaption();
}

void UIShopTapButton::SetCaption() {
    if (m_textBtn == nullptr) return;
    m_textBtn->SetText(
        TranslateManager::Instance().GetTranslateText(m_type == SHOP_TYPE::GEM ? "Normal42" : "Normal75"));
    ApplyLanguageFont(*m_textBtn);
}

void UIShopTapButton::SetEnable(bool isEnable) {
    m_isEnable = isEnable;
    if (m_imgPad != nullptr) m_imgPad->sprite = isEnable ? m_spriteEnablePad : m_spriteDisablePad;
}
