#pragma once
// A person at the board through the touch area and the buttons, for films of a game: aims held a
// few frames, an item before the second shot, an undo early in the third, a recall late in every
// long one.

#include "engine/render/Camera.h"
#include "game/aim/TouchManager.h"
#include "game/balls/GameBallManager.h"
#include "game/level/IngameData.h"
#include "game/scene/GameManager.h"
#include "game/scene/GameScene.h"

class FilmPerson {
public:
    explicit FilmPerson(GameSceneRoot& root) : m_root(root) {}

    void AfterFrame() {
        const GAME_STATE state = m_root.play->m_state;
        if (state == GAME_STATE::READY || state == GAME_STATE::FIRST) {
            m_shotFrames = 0;
            Aim();
        } else if (state == GAME_STATE::SHOT) {
            ++m_shotFrames;
            if (m_launches == 3 && m_shotFrames == 20 && !m_undone) {
                m_undone = true;
                m_root.game->RestoreStage();
            }
            if (m_shotFrames == 200) m_root.game->RetrieveBall();
        }
    }
    int Launches() const { return m_launches; }

private:
    void Aim() {
        const engine::Vec3 start = m_root.balls->StartPosition();
        static constexpr float kAimDx[] = {-2.5f, 1.5f, 3.0f, -1.0f, 0.5f, -3.5f, 2.0f};
        const engine::Vec2 world{start.x + kAimDx[m_launches % 7], start.y + 5.0f};
        TouchPointerData touch{engine::Camera::Main().WorldToScreen(world)};
        if (m_holdFrames == 0) {
            if (m_launches == 1 && !m_itemUsed) {
                m_itemUsed = true;
                m_root.game->UseItem(ITEM_TYPE::REMOVE_LASTLINE);
            }
            m_root.touch->OnPointDown(&touch);
        }
        if (++m_holdFrames < 3) return;
        m_holdFrames = 0;
        m_root.touch->OnPointUp(&touch);
        if (m_root.play->m_state == GAME_STATE::SHOT) ++m_launches;
    }

    GameSceneRoot& m_root;
    int m_launches = 0;
    int m_holdFrames = 0;
    int m_shotFrames = 0;
    bool m_itemUsed = false;
    bool m_undone = false;
};
