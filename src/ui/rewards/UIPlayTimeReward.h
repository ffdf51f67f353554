#pragma once
// One play-time card: the minutes of play it needs and its gems, on a pad that shows whether it
// waits, can be claimed or is done. Pressing it hands the record to whoever lists the cards.

#include <functional>
#include <string>

#include "data/DataRecords.h"
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/UiBinder.h"

class UIPlayTimeReward : public engine::Behaviour {
public:
    static constexpr const char* kClassName = "UIPlayTimeReward";
    using Action = std::function<void(const PlayTimeData&)>;

    engine::UiButton* m_btnPlayTime = nullptr;
    engine::UiImage* m_imgPad = nullptr;
    engine::UiText* m_textTime = nullptr;
    engine::Node* m_objGem = nullptr;
    engine::UiRect* m_rectGemIcon = nullptr;
    engine::UiText* m_textReward = nullptr;
    engine::Node* m_objAlert = nullptr;
    engine::Node* m_objCheck = nullptr;
    // The pads by state, taken from the template's hidden "Pads" images.
    engine::UiImage* m_spriteEnablePad = nullptr;
    engine::UiImage* m_spriteDisablePad = nullptr;
    engine::UiImage* m_spriteCompletePad = nullptr;
    const PlayTimeData* m_playTimeData = nullptr;
    Action m_actionClickPlayTime;

    // Builds one from its template under `parent`; null when the template is missing.
    static UIPlayTimeReward* Create(engine::Node& parent);
    void BindTemplate(engine::UiBinder& bind);

    void SetData(const PlayTimeData& playTimeData, Action actionClickPlayTime);
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
    void SetTexts();
    void OnClick();
    engine::Sequence PlaceGemIcon();

    engine::Subscription m_languageSub;
    engine::Subscription m_playTimeSub;
    int m_clickId = 0;
};
