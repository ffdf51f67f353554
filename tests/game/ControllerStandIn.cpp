// Until the game rules are merged in: the few Controller::Ingame writers the ball side calls.
#include "game/IngameData.h"

void Controller::Ingame::ChangeState(GAME_STATE state) {
    Data::Ingame::m_state = state;
    m_eventChangeGameState.Invoke();
}
void Controller::Ingame::SetAddBallWithItem(bool b) { Data::Ingame::enableAddBallWithItem = b; }
void Controller::Ingame::SetAddBallWithAds(bool b) { Data::Ingame::enableAddBallWithAds = b; }
void Controller::Ingame::SetGoldenAim(bool b) { Data::Ingame::enableGoldenAim = b; }
