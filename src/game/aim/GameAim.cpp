#include "game/aim/GameAim.h"

#include "game/balls/GameBallSide.h"
#include "game/content/GameLayout.h"
#include "game/level/IngameData.h"

bool GameAim::IsAimState() const {
    if (m_play == nullptr) return false;
    const GAME_STATE s = m_play->m_state;
    return s == GAME_STATE::READY || s == GAME_STATE::FIRST;
}

void GameAim::HideAimGuide() {
    if (engine::Node* guide = m_objAimGuide.Get()) guide->SetActive(false);
}

void GameAim::PointLine(engine::Vec3 position) {
    m_ballManager->SetActiveDirectionLine(true);
    m_ballManager->SetDirectLine(position, false);
}

void GameAim::OnPointDown(engine::Vec3 position) {
    if (m_ballManager == nullptr || !IsAimState()) return;
    HideAimGuide();
    PointLine(position);
}

void GameAim::OnDrag(engine::Vec3 position) {
    if (m_ballManager == nullptr || !IsAimState()) return;
    if (GameLayout::InCancelZone(position.XY())) {
        m_ballManager->SetActiveDirectionLine(false);
        return;
    }
    HideAimGuide();
    PointLine(position);
}

bool GameAim::OnPointUp(engine::Vec3 position) {
    if (m_ballManager == nullptr) return false;
    bool launched = false;
    if (IsAimState() && !GameLayout::InCancelZone(position.XY())) {
        HideAimGuide();
        m_ballManager->SetDirectLine(position, false);
        m_ballManager->ShotBall(position);
        Controller::Ingame::Report(*m_play, GAME_FACT::SHOT_LAUNCHED);
        launched = true;
    }
    m_ballManager->SetActiveDirectionLine(false);
    return launched;
}

void GameAim::Cancel() {
    if (m_ballManager != nullptr) m_ballManager->SetActiveDirectionLine(false);
}
