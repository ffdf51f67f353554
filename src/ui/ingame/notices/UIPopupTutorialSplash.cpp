#include "ui/ingame/notices/UIPopupTutorialSplash.h"

#include "ui/ingame/notices/NoticeUi.h"
#include "ui/ingame/notices/UIPopupTutorialFocusItem.h"
#include "ui/shell/UIManager.h"

void UIPopupTutorialSplash::OnEnable() {
    TutorialPopup::OnEnable();
    SetTranslate();
}

void UIPopupTutorialSplash::SetRequest(const PopupRequest& request) { KeepOnClose(request); }

void UIPopupTutorialSplash::SetTranslate() {
    NoticeUi::SetKey(m_textTitle, "Normal156");
    NoticeUi::SetKey(m_textItemExplain, "Normal130");
    NoticeUi::SetKey(m_textFree, "Normal131");
    NoticeUi::SetKey(m_textOK, "Normal09");
    PlaceTitlePoint();
}

void UIPopupTutorialSplash::OpenFocus() {
    if (auto* focus = UIManager::Instance().OpenPopup<UIPopupTutorialFocusItem>(0.0f, false, true)) focus->SetSplash();
}
