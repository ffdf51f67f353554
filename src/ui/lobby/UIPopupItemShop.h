#pragma once
// The item shop, opened in play when an item runs out: every item for its gem price, one free item
// of the tapped kind per video (then a cool-down), and the bundle of ten each of three items. Too
// few gems for a purchase opens the shop's gem tab instead. Opened by the game's "ItemShop" request
// (the argument is the ITEM_TYPE); the request's close action runs once it has closed.

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "ui/lobby/LobbyRtl.h"
#include "ui/shell/IngamePopup.h"
#include "ui/shell/PopupBaseAnimation.h"

class UIGem;
class UIItemShopItem;

class UIPopupItemShop : public PopupBaseAnimation, public IngamePopup {
public:
    static constexpr const char* kClassName = "UIPopupItemShop";
    static constexpr int kPackagePrice = 1500;
    static constexpr int kPackageCount = 10;

    engine::Node* m_transRootUIGem = nullptr;
    UIGem* m_uiGem = nullptr;
    engine::UiText* m_textTitle = nullptr;
    engine::UiButton* m_btnClose = nullptr;
    engine::UiButton* m_btnPackage = nullptr;
    engine::UiText* m_textItemPackage = nullptr;
    engine::UiText* m_textPackageExplain = nullptr;
    engine::UiText* m_textPackagePrice = nullptr;
    engine::Node* m_rectTransRootItems = nullptr;
    std::vector<UIItemShopItem*> m_arrayShopItems;
    int m_type = 0;  // ITEM_TYPE

    void SetData(int type);
    void SetRequest(const PopupRequest& request) override;
    void BindTemplate(engine::UiBinder& bind) override;
    void OnEnable() override;
    void OnDisable() override;
    void AddButtonEvent() override;
    void AndroidBackKey() override;

    void OnClickItem(UIItemShopItem* slot);
    void OnClickPackage();

protected:
    void OnCompleteCloseAnimation() override;

private:
    void SetTexts();
    void RefreshCounts();
    void CreateSlots();
    void OpenGemShop();

    std::function<void()> m_onClose;
    LobbyRtl::Mirror m_mirror;  // the bundle: its pictures and its texts change sides
};
