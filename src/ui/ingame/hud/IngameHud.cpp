#include "ui/ingame/hud/IngameHud.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "game/effects/GameEffectManager.h"
#include "game/scene/GameScene.h"
#include "ui/ingame/hud/HintGuide.h"
#include "ui/ingame/hud/UIIngameBottom.h"
#include "ui/ingame/hud/UIIngameTop.h"
#include "ui/ingame/hud/UIPopupSpeedUp.h"
#include "ui/ingame/hud/UIRetrieveBallGuide.h"
#include "ui/shell/ShellScreen.h"
#include "ui/shell/ShellWidget.h"

namespace {

// The HUD draws over the board and under the popups.
constexpr int kHudSortOrder = 10;

template <typename Screen>
Screen* Place(engine::Scene& scene) {
    engine::Node* root = ShellScreen::Place(scene, Screen::kClassName);
    if (root == nullptr) return nullptr;
    if (auto* canvas = root->Parent()->GetBehaviour<engine::Canvas>()) canvas->sortOrder = kHudSortOrder;
    auto* screen = root->AddBehaviour<Screen>();
    engine::UiBinder bind(*root, Screen::kClassName);
    screen->BindTemplate(bind);
    bind.ReportMissing();
    return screen;
}

engine::Canvas* CanvasOf(const engine::Node& node) {
    for (const engine::Node* n = &node; n != nullptr; n = n->Parent()) {
        if (auto* canvas = n->GetBehaviour<engine::Canvas>()) return canvas;
    }
    return nullptr;
}

}  // namespace

engine::Vec2 HudWorldPoint(const engine::Node& node) {
    // Rectangles are laid out when drawn; a flight may start in a frame not drawn yet.
    if (engine::Canvas* canvas = CanvasOf(node)) canvas->Layout();
    const auto* rect = node.GetBehaviour<engine::UiRect>();
    const engine::Vec2 canvasPoint = rect != nullptr ? rect->Computed().Center() : engine::Vec2{};
    return engine::Camera::Main().ScreenToWorld(engine::Canvas::CanvasToScreen(canvasPoint));
}

IngameHud BuildIngameHud(engine::Scene& scene, GameSceneRoot& game) {
    IngameHud hud;
    hud.top = Place<UIIngameTop>(scene);
    hud.bottom = Place<UIIngameBottom>(scene);
    if (hud.top != nullptr) hud.top->SetPlay(game.play.get());
    if (hud.bottom != nullptr) {
        hud.bottom->SetPlay(game.play.get());
        hud.bottom->SetGameManager(game.game);
        hud.hint = game.GetNode()->CreateChild("HintGuide")->AddBehaviour<HintGuide>();
        hud.hint->SetSources(game.play.get(), game.touch);
        hud.bottom->SetHintGuide(hud.hint);
        if (hud.bottom->m_transSpeedUp != nullptr) {
            hud.speedUp = ShellWidget::Create<UIPopupSpeedUp>(*hud.bottom->m_transSpeedUp);
            if (hud.speedUp != nullptr) hud.speedUp->GetNode()->SetActive(false);
        }
        if (hud.bottom->m_transRetrieveGuide != nullptr) {
            if (auto* guide = ShellWidget::Create<UIRetrieveBallGuide>(*hud.bottom->m_transRetrieveGuide)) {
                hud.retrieveGuide = guide->GetNode();
                hud.retrieveGuide->SetActive(false);
            }
        }
    }
    game.UseNotices(hud.speedUp != nullptr ? hud.speedUp->GetNode() : nullptr, hud.retrieveGuide);
    if (game.effects != nullptr && hud.top != nullptr && hud.top->m_transGemIcon != nullptr) {
        engine::Node* gem = hud.top->m_transGemIcon;
        game.effects->SetFlightTarget(EffectFlight::Kind::Gem, [gem] { return HudWorldPoint(*gem); });
    }
    if (game.effects != nullptr && hud.bottom != nullptr && hud.bottom->m_btnSplash != nullptr) {
        engine::Node* splash = hud.bottom->m_btnSplash->GetNode();
        game.effects->SetFlightTarget(EffectFlight::Kind::SplashPoint, [splash] { return HudWorldPoint(*splash); });
    }
    // Woken last, so each part's first refresh sees the others in place.
    if (hud.top != nullptr) {
        hud.top->GetNode()->SetActive(true);
        if (game.IsRefused()) hud.top->ShowRefused(game.RefusedLevel());
        UIIngameTop* top = hud.top;
        engine::Event::Token token =
            game.RefusedEvent().Subscribe([top, &game] { top->ShowRefused(game.RefusedLevel()); });
        static_cast<void>(token);
    }
    if (hud.bottom != nullptr) hud.bottom->GetNode()->SetActive(true);
    return hud;
}
