#pragma once
// The item tutorial of a level that offers a free item: the item's icon, name and use, and that
// it is free here. Its OK hands over to the hand pointing at that item's button.

#include "data/DataRecords.h"
#include "ui/ingame/notices/TutorialPopup.h"

class UIPopupTutorialItem : public TutorialPopup {
public:
    static constexpr const char* kClassName = "UIPopupTutorialItem";

    engine::UiImage* m_imgItemIcon = nullptr;
    const ItemData* m_itemData = nullptr;

    // An item type the item table lacks shows no icon and no name, and still closes normally.
    void SetData(ITEM_TYPE type);
    // arg: the item type.
    void SetRequest(const PopupRequest& request) override;
    void BindTemplate(engine::UiBinder& bind) override;

protected:
    void SetTranslate() override;
    void OpenFocus() override;

private:
    ITEM_TYPE m_type = ITEM_TYPE::REDUCE_HP;
};
