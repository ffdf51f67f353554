#pragma once
// One slot of the item shop: an item for its gem price, or the video slot that gives one item of
// the tapped kind and then waits out its cool-down (kept in the saved local data, so a restart does
// not reset it). A grown count is counted up one by one, each step with its "ItemAddAnimation".

#include <functional>
#include <string>

#include "data/DataRecords.h"
#include "engine/scene/Behaviour.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/UiAnimation.h"
#include "engine/ui/UiBinder.h"

class UIItemShopItem : public engine::Behaviour {
public:
    static constexpr const char* kClassName = "UIItemShopItem";
    static constexpr const char* kAddClip = "ItemAddAnimation";
    static constexpr float kCountStepSec = 0.2f;
    static constexpr float kTimerTickSec = 0.3f;
    using Action = std::function<void(UIItemShopItem*)>;

    engine::UiButton* m_btnBuyItem = nullptr;
    engine::UiAnimator* m_animGetEffect = nullptr;
    engine::UiImage* m_imgItemIcon = nullptr;
    engine::UiText* m_textItemCount = nullptr;
    engine::Node* m_objPrice = nullptr;
    engine::Node* m_rectGemIcon = nullptr;
    engine::UiText* m_textPrice = nullptr;
    engine::Node* m_objAds = nullptr;
    engine::Node* m_rectAdsIcon = nullptr;
    engine::UiText* m_textFree = nullptr;
    engine::UiText* m_textRemainAdsTime = nullptr;
    ItemData* m_itemData = nullptr;
    Action m_actionClick;
    int m_prevCount = 0;
    bool m_isAds = false;

    void BindTemplate(engine::UiBinder& bind);
    void OnEnable() override;
    void OnDisable() override;
    // A priced slot for `itemData`.
    void SetData(ItemData* itemData, Action actionClick);
    // The video slot for one item of `type`.
    void SetAdsData(int type, Action actionClick);
    // Counts up to the saved count when it grew; a count animation already running carries on.
    void ChangeData();
    // The video slot's free or waiting look, from the saved cool-down end.
    void SetTimerState();
    // Whether the video slot can be used now (its cool-down has passed).
    static bool IsAdsReady();
    // "mm:ss" of the time left, never negative.
    static std::string RemainText(std::int64_t remainSec);
    void SetTexts();

private:
    engine::Sequence CountUp();
    engine::Sequence Countdown();
    void ShowRemain();
    void PlaceIcons();

    engine::SequenceHandle m_countRoutine;
    engine::SequenceHandle m_timerRoutine;
    int m_adsType = 0;
    int m_click = 0;
    std::string m_countText;  // reused by every step of the count
};
