#pragma once
// A person at the board through the touch area and the buttons: aims held a few frames, an item
// before the second shot, an undo early in the third, a recall late in every long one, and, when
// asked, a first release below the cancel line that launches nothing.

#include <array>

#include "engine/render/Camera.h"
#include "game/aim/TouchManager.h"
#include "game/balls/GameBallManager.h"
#include "game/content/GameLayout.h"
#include "game/level/IngameData.h"
#include "game/scene/GameManager.h"
#include "game/scene/GameScene.h"

struct PersonScript {
    bool cancelFirst = false;  // the first release below the cancel line
    int holdFrames = 3;        // frames each aim is held before the release
    int undoFrame = 20;        // frame of the third shot the undo comes on
    int recallFrame = 200;     // frame of every shot the recall comes on
    std::array<float, 7> aimDx = {-2.5f, 1.5f, 3.0f, -1.0f, 0.5f, -3.5f, 2.0f};
    int aims = 7;  // how many of aimDx are used, in turn
};

class ScriptedPerson {
public:
    explicit ScriptedPerson(GameSceneRoot& root, PersonScript script = {}) : m_root(root), m_script(script) {}

    void AfterFrame() {
        const GAME_STATE state = m_root.play->m_state;
        if (state == GAME_STATE::READY || state == GAME_STATE::FIRST) {
            m_shotFrames = 0;
            Aim();
        } else if (state == GAME_STATE::SHOT) {
            ++m_shotFrames;
            if (m_launches == 3 && m_shotFrames == m_script.undoFrame && !m_undone) {
                m_undone = true;
                m_root.game->RestoreStage();
            }
            if (m_shotFrames == m_script.recallFrame) m_root.game->RetrieveBall();
        }
    }
    int Launches() const { return m_launches; }

private:
    void Aim() {
        const engine::Vec3 start = m_root.balls->StartPosition();
        const bool cancel = m_script.cancelFirst && m_launches == 0 && !m_cancelled;
        const float dx = m_script.aimDx[static_cast<std::size_t>(m_launches % m_script.aims)];
        const engine::Vec2 world =
            cancel ? engine::Vec2{start.x, GameLayout::kCancelY - 1.0f} : engine::Vec2{start.x + dx, start.y + 5.0f};
        TouchPointerData touch{engine::Camera::Main().WorldToScreen(world)};
        if (m_holdFrames == 0) {
            if (m_launches == 1 && !m_itemUsed) {
                m_itemUsed = true;
                m_root.game->UseItem(ITEM_TYPE::REMOVE_LASTLINE);
            }
            m_root.touch->OnPointDown(&touch);
        }
        if (++m_holdFrames < m_script.holdFrames) return;
        m_holdFrames = 0;
        m_root.touch->OnPointUp(&touch);
        if (cancel) {
            m_cancelled = true;
        } else if (m_root.play->m_state == GAME_STATE::SHOT) {
            ++m_launches;
        }
    }

    GameSceneRoot& m_root;
    PersonScript m_script;
    int m_launches = 0;
    int m_holdFrames = 0;
    int m_shotFrames = 0;
    bool m_cancelled = false;
    bool m_itemUsed = false;
    bool m_undone = false;
};
