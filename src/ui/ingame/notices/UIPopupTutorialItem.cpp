#include "ui/ingame/notices/UIPopupTutorialItem.h"

#include "data/Profile.h"
#include "game/board/SpriteManager.h"
#include "ui/ingame/notices/NoticeUi.h"
#include "ui/ingame/notices/UIPopupTutorialFocusItem.h"
#include "ui/shell/UIManager.h"

void UIPopupTutorialItem::BindTemplate(engine::UiBinder& bind) {
    TutorialPopup::BindTemplate(bind);
    m_imgItemIcon = bind.Get<engine::UiImage>("Panel/Icon");
}

void UIPopupTutorialItem::SetRequest(const PopupRequest& request) {
    KeepOnClose(request);
    SetData(static_cast<ITEM_TYPE>(request.arg));
}

void UIPopupTutorialItem::SetData(ITEM_TYPE type) {
    m_type = type;
    m_itemData = PlayerProfile().data.item.GetItemData(static_cast<int>(type));
    if (m_imgItemIcon != nullptr) {
        m_imgItemIcon->GetNode()->SetActive(m_itemData != nullptr);
        if (m_itemData != nullptr) m_imgItemIcon->sprite = SpriteManager::GetItem(type);
    }
    SetTranslate();
}

void UIPopupTutorialItem::SetTranslate() {
    if (m_itemData != nullptr) {
        NoticeUi::SetKey(m_textTitle, m_itemData->name);
        NoticeUi::SetKey(m_textItemExplain, m_itemData->explain);
    } else {
        if (m_textTitle != nullptr) m_textTitle->text.clear();
        if (m_textItemExplain != nullptr) m_textItemExplain->text.clear();
    }
    NoticeUi::SetKey(m_textFree, "Normal132");
    NoticeUi::SetKey(m_textOK, "Normal09");
    PlaceTitlePoint();
}

void UIPopupTutorialItem::OpenFocus() {
    if (auto* focus = UIManager::Instance().OpenPopup<UIPopupTutorialFocusItem>(0.0f, false, true)) {
        focus->SetData(m_type);
    }
}
