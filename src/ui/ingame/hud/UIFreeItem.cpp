#include "ui/ingame/hud/UIFreeItem.h"

#include "rules/Controller.h"
#include "ui/ingame/hud/HudText.h"

void UIFreeItem::BindTemplate(engine::UiBinder& bind) { m_textFree = bind.Get<engine::UiText>("Text"); }

void UIFreeItem::OnEnable() {
    m_languageToken = Controller::Setting::m_eventChangeLanguage.Subscribe([this] { SetTranslate(); });
    SetTranslate();
}

void UIFreeItem::OnDisable() { Controller::Setting::m_eventChangeLanguage.Unsubscribe(m_languageToken); }

void UIFreeItem::SetTranslate() { HudText::Set(m_textFree, HudText::Translate("Normal20")); }
