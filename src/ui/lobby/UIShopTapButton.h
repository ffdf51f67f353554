#pragma once
// One tab of the shop: its caption, a background that shows whether it is the shown tab, and a
// press that reports its tab. Held by the shop; the button it binds lives in the shop's tree.

#include <functional>
#include <string>

#include "engine/ui/UiBinder.h"
#include "ui/lobby/SHOP_TYPE.h"

class UIShopTapButton {
public:
    using Action = std::function<void(SHOP_TYPE)>;

    engine::UiButton* m_btnTap = nullptr;
    engine::UiImage* m_imgPad = nullptr;
    std::string m_spriteEnablePad = "ui/button_primary";
    std::string m_spriteDisablePad = "ui/button_secondary";
    engine::UiText* m_textBtn = nullptr;
    SHOP_TYPE m_type = SHOP_TYPE::NONE;
    bool m_isEnable = false;
    Action m_actionClick;

    // Binds the tab at `path`: a button with an image and a "Text" child.
    void Bind(engine::UiBinder& bind, const std::string& path);
    void SetData(SHOP_TYPE type, Action actionClick);
    void SetEnable(bool isEnable);
    void SetCaption();

private:
    int m_click = 0;
};
