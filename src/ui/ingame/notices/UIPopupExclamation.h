#pragma once
// The cheer after a round with a long combo: one of four badges, stronger with the combo, with
// its word in the player's language. It catches no touch and closes itself.

#include <array>
#include <functional>
#include <string>

#include "ui/shell/IngamePopup.h"
#include "ui/shell/PopupBase.h"

class UIPopupExclamation : public PopupBase, public IngamePopup {
public:
    static constexpr const char* kClassName = "UIPopupExclamation";
    static constexpr float kShowSec = 1.7f;

    engine::UiImage* m_imgIcon = nullptr;
    engine::UiText* m_textCheer = nullptr;  // the word over the badge
    std::array<std::string, 4> m_arraySpriteExclamation = {"ui/notice_cheer_1", "ui/notice_cheer_2",
                                                           "ui/notice_cheer_3", "ui/notice_cheer_4"};
    engine::SequenceHandle m_coroutineClose;

    // Which cheer a combo earns, 0 (mildest) to 3: above 35, 30 and 25 the stronger ones.
    static int CheerIndex(int brickCombo);
    static std::string CheerKey(int index);

    void SetCombo(int brickCombo);
    // arg: the round's brick combo; the close action runs once the cheer has gone.
    void SetRequest(const PopupRequest& request) override;
    void BindTemplate(engine::UiBinder& bind) override;
    void OnEnable() override;
    void OnDisable() override;

    int CheerShown() const { return m_cheer; }

private:
    engine::Sequence CloseLater();

    int m_cheer = 0;
    std::function<void()> m_onClose;
};
