#pragma once
// One item button of the ready panel: the item's icon, how many are owned (or "free" in green when
// this level gives it), a plus when none is left to use, a check while the golden aim is on, and a
// shine that sweeps over it. A press hands the item to whoever set it up.

#include <functional>
#include <string>

#include "data/DataRecords.h"
#include "data/GameTypes.h"
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/UiBinder.h"
#include "game/content/GameTypes.h"
#include "ui/ingame/hud/HudPlay.h"

class UIFreeItem;
class UIInfiniteFreeItem;

class UIIngameItem : public engine::Behaviour, public HudPlay {
public:
    static constexpr const char* kClassName = "UIIngameItem";
    static constexpr engine::Color kFreeColor = engine::Color::Hex(0xA8EA33);
    using Action = std::function<void(const ItemData&)>;

    engine::UiButton* m_btnClick = nullptr;
    engine::UiImage* m_imgIcon = nullptr;
    engine::UiAnimator* m_effectShiny = nullptr;
    engine::UiText* m_textCount = nullptr;
    engine::Node* m_objCheck = nullptr;
    engine::Node* m_objGem = nullptr;
    engine::Node* m_objPlus = nullptr;
    engine::Node* m_transFree = nullptr;
    UIFreeItem* m_freeItem = nullptr;
    UIInfiniteFreeItem* m_infiniteFreeItem = nullptr;
    Action m_actionClick;
    const ItemData* m_itemData = nullptr;

    void BindTemplate(engine::UiBinder& bind);
    void OnEnable() override;
    void OnDisable() override;
    void SetData(const ItemData* itemData, Action actionClick);
    // Shows the item as it stands now.
    void SetData();
    void SetTranslate();
    void OnClick();
    void PlayShiny();
    int OwnedCount() const;
    ITEM_TYPE Type() const { return static_cast<ITEM_TYPE>(m_itemData != nullptr ? m_itemData->type : 0); }

private:
    FREE_ITEM_STATE FreeState() const;

    engine::Event::Token m_freeToken = 0;
    engine::Event::Token m_countToken = 0;
    engine::Event::Token m_languageToken = 0;
    int m_click = 0;
};
