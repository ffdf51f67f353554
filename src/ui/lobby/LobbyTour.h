#pragma once
// The lobby's popups as the tour shows them.

namespace LobbyTour {

void ShowShopGem();
void ShowShopBall();
void ShowSetting();

}  // namespace LobbyTour
