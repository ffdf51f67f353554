#include "ui/ingame/notices/UIPopupChangeBrick.h"

#include <memory>
#include <utility>

#include "engine/ui/UiTemplate.h"
#include "game/level/IngameData.h"
#include "rules/Controller.h"
#include "services/AdManager.h"
#include "ui/ingame/notices/NoticeUi.h"
#include "ui/ingame/notices/UIChangeBrick.h"
#include "ui/shell/ShellSound.h"

void UIPopupChangeBrick::BindTemplate(engine::UiBinder& bind) {
    m_textTitle = bind.Get<engine::UiText>("Panel/Title");
    m_textExplain = bind.Get<engine::UiText>("Panel/Explain");
    m_translRootBricks = bind.Child("Panel/Bricks");
    m_btnGo = bind.Get<engine::UiButton>("Panel/BtnGo");
    m_btnClose = bind.Get<engine::UiButton>("Panel/BtnClose");
    m_textGo = bind.Get<engine::UiText>("Panel/BtnGo/Text");
    if (const auto* values = bind.Root().GetBehaviour<engine::UiValues>()) {
        m_cardSpacing = values->Get("cardSpacing", m_cardSpacing);
    }
}

void UIPopupChangeBrick::OnEnable() {
    PopupBaseAnimation::OnEnable();
    Listen(Controller::Setting::m_eventChangeLanguage, [this] { SetTranslate(); });
    SetTranslate();
}

void UIPopupChangeBrick::OnDisable() { PopupBaseAnimation::OnDisable(); }

void UIPopupChangeBrick::SetTranslate() {
    NoticeUi::SetKey(m_textTitle, "Normal114");
    NoticeUi::SetKey(m_textExplain, "Normal115");
    NoticeUi::SetKey(m_textGo, "Normal116");
}

void UIPopupChangeBrick::SetRequest(const PopupRequest& request) { SetData(request.arg == 1, request.onClose); }

void UIPopupChangeBrick::SetData(bool isFree, std::function<void()> onClose) {
    m_isFree = isFree;
    m_onClose = std::move(onClose);
    if (m_arrayBricks.empty()) MakeCards();
    for (std::size_t i = 0; i < m_arrayBricks.size(); ++i) {
        m_arrayBricks[i]->SetData(static_cast<BRICK_TYPE>(i), isFree, [this](BRICK_TYPE t) { CallbackSelectBrick(t); });
    }
}

// The cards sit side by side, the middle one on the root's origin.
void UIPopupChangeBrick::MakeCards() {
    if (m_translRootBricks == nullptr) return;
    for (int i = 0; i < kCardCount; ++i) {
        UIChangeBrick* card = UIChangeBrick::Create(*m_translRootBricks);
        if (card == nullptr) return;
        card->GetNode()->SetLocalPosition({(static_cast<float>(i) - 1.0f) * m_cardSpacing, 0, 0});
        m_arrayBricks.push_back(card);
    }
}

void UIPopupChangeBrick::CallbackSelectBrick(BRICK_TYPE type) {
    if (m_isFree) {
        Controller::Ingame::SetBrickType(type);
        return;
    }
    if (type == Controller::Ingame::GetBrickType()) return;
    m_selectType = type;
    // Only a reported reward pays; closing the video early leaves the theme as it was.
    std::weak_ptr<void> alive = GetNode()->AliveToken();
    AdManager::Instance().ShowReward(REWARD_AD_TYPE::NORMAL, {}, {}, [this, alive] {
        if (!alive.expired()) Controller::Ingame::SetBrickType(m_selectType);
    });
}

void UIPopupChangeBrick::AddButtonEvent() {
    AddButton(m_btnGo, [this] { OnClickGo(); });
    AddButton(m_btnClose, [this] { OnClickGo(); });
}

void UIPopupChangeBrick::AndroidBackKey() {
    if (IsOpenComplete()) OnClickGo();
}

void UIPopupChangeBrick::OnClickGo() {
    PlayButtonSound();
    Close();
}

void UIPopupChangeBrick::OnCompleteCloseAnimation() {
    auto onClose = std::exchange(m_onClose, {});
    PopupBaseAnimation::OnCompleteCloseAnimation();
    if (onClose) onClose();
}
