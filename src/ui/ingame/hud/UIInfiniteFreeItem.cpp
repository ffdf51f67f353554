#include "ui/ingame/hud/UIInfiniteFreeItem.h"

#include <algorithm>

#include "rules/Controller.h"
#include "ui/ingame/hud/HudText.h"

void UIInfiniteFreeItem::BindTemplate(engine::UiBinder& bind) {
    m_textFree = bind.Get<engine::UiText>("Text");
    m_rectIcon = bind.Get<engine::UiRect>("Infinity");
}

void UIInfiniteFreeItem::OnEnable() {
    m_languageToken = Controller::Setting::m_eventChangeLanguage.Subscribe([this] { SetTranslate(); });
    SetTranslate();
}

void UIInfiniteFreeItem::OnDisable() {
    Controller::Setting::m_eventChangeLanguage.Unsubscribe(m_languageToken);
    StopSequence(m_layout);
}

void UIInfiniteFreeItem::SetTranslate() {
    HudText::Set(m_textFree, HudText::Translate("Normal20"));
    StopSequence(m_layout);
    m_layout = StartSequence(LayOutNextFrame());
}

engine::Sequence UIInfiniteFreeItem::LayOutNextFrame() {
    co_await engine::NextFrame();
    LayOut();
}

void UIInfiniteFreeItem::LayOut() {
    if (m_textFree == nullptr || m_rectIcon == nullptr) return;
    const auto* box = m_textFree->GetNode()->GetBehaviour<engine::UiRect>();
    const float boxWidth = box != nullptr ? box->sizeDelta.x : 0.0f;
    const float w = std::min(m_textFree->PreferredWidth(), boxWidth);
    const float iconWidth = m_rectIcon->sizeDelta.x;
    m_rectIcon->GetNode()->SetLocalPosition({w / 2 + kGap, kRaise, 0});
    m_textFree->GetNode()->SetLocalPosition({-(iconWidth / 2 + kGap), kRaise, 0});
}
