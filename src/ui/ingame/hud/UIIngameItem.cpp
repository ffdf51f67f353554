#include "ui/ingame/hud/UIIngameItem.h"

#include "game/board/SpriteManager.h"
#include "game/level/IngameData.h"
#include "rules/Controller.h"
#include "ui/ingame/hud/HudText.h"
#include "ui/ingame/hud/UIFreeItem.h"
#include "ui/ingame/hud/UIInfiniteFreeItem.h"
#include "ui/shell/ShellWidget.h"

void UIIngameItem::BindTemplate(engine::UiBinder& bind) {
    m_btnClick = bind.Get<engine::UiButton>("Button");
    m_imgIcon = bind.Get<engine::UiImage>("Button/Icon");
    m_effectShiny = bind.Get<engine::UiAnimator>("");
    m_textCount = bind.Get<engine::UiText>("Button/Count");
    m_objCheck = bind.Child("Button/Check");
    m_objGem = bind.Child("Button/Gem");
    m_objPlus = bind.Child("Button/Plus");
    m_transFree = bind.Child("FreeRoot");
}

void UIIngameItem::OnEnable() {
    if (m_transFree != nullptr && m_freeItem == nullptr) {
        m_freeItem = ShellWidget::Create<UIFreeItem>(*m_transFree);
        m_infiniteFreeItem = ShellWidget::Create<UIInfiniteFreeItem>(*m_transFree);
    }
    m_freeToken = Controller::Ingame::m_eventChangeFreeItem.Subscribe([this] { SetData(); });
    m_countToken = Controller::Item::m_eventChangeItemCount.Subscribe([this] { SetData(); });
    m_languageToken = Controller::Setting::m_eventChangeLanguage.Subscribe([this] { SetTranslate(); });
    if (m_btnClick != nullptr)
        m_click = m_btnClick->AddClickHandler([this] {
            OnClick();
            return true;
        });
    SetData();
}

void UIIngameItem::OnDisable() {
    Controller::Ingame::m_eventChangeFreeItem.Unsubscribe(m_freeToken);
    Controller::Item::m_eventChangeItemCount.Unsubscribe(m_countToken);
    Controller::Setting::m_eventChangeLanguage.Unsubscribe(m_languageToken);
    if (m_btnClick != nullptr) m_btnClick->RemoveClickHandler(m_click);
    m_click = 0;
}

void UIIngameItem::SetData(const ItemData* itemData, Action actionClick) {
    m_itemData = itemData;
    m_actionClick = std::move(actionClick);
    SetData();
}

int UIIngameItem::OwnedCount() const {
    return m_itemData != nullptr && m_itemData->saveData != nullptr ? m_itemData->saveData->count : 0;
}

FREE_ITEM_STATE UIIngameItem::FreeState() const {
    const auto& info = InPlay().freeItemInfo;
    if (!info.has_value() || info->type != Type()) return FREE_ITEM_STATE::NOT_FREE;
    return info->state;
}

void UIIngameItem::SetData() {
    if (m_itemData == nullptr) return;
    const ITEM_TYPE type = Type();
    const FREE_ITEM_STATE freeState = FreeState();
    const bool free = freeState != FREE_ITEM_STATE::NOT_FREE;
    const int owned = OwnedCount();
    if (m_imgIcon != nullptr) m_imgIcon->sprite = SpriteManager::GetItem(type);
    SetTranslate();
    const bool golden = type == ITEM_TYPE::GOLDEN_AIM;
    if (m_objGem != nullptr) m_objGem->SetActive(false);
    if (m_objCheck != nullptr) m_objCheck->SetActive(golden && InPlay().enableGoldenAim);
    if (m_textCount != nullptr) m_textCount->GetNode()->SetActive(!golden && (owned > 0 || free));
    if (m_objPlus != nullptr) m_objPlus->SetActive(!golden && owned <= 0 && !free);
    if (m_freeItem != nullptr) m_freeItem->GetNode()->SetActive(freeState == FREE_ITEM_STATE::ENABLE_FREE);
    if (m_infiniteFreeItem != nullptr)
        m_infiniteFreeItem->GetNode()->SetActive(freeState == FREE_ITEM_STATE::INFINITE_FREE);
}

void UIIngameItem::SetTranslate() {
    if (m_textCount == nullptr || m_itemData == nullptr) return;
    if (FreeState() != FREE_ITEM_STATE::NOT_FREE) {
        m_textCount->color = kFreeColor;
        HudText::Set(m_textCount, HudText::Translate("Normal20"));
    } else {
        m_textCount->color = engine::Color::White();
        HudText::Set(m_textCount, "x" + std::to_string(OwnedCount()));
    }
}

void UIIngameItem::OnClick() {
    if (m_actionClick && m_itemData != nullptr) {
        const Action action = m_actionClick;
        action(*m_itemData);
    }
}

void UIIngameItem::PlayShiny() {
    if (m_effectShiny != nullptr) m_effectShiny->Play("ItemShiny");
}
