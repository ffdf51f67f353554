#pragma once
// The lobby's popups as the tour shows them.

namespace LobbyTour {

void ShowShopGem();
void ShowShopBall();
// The question before a ball is bought.
void ShowBuyBall();
void ShowSetting();
// The language list over the settings.
void ShowLanguage();
void ShowItemShop();
// The item shop with its video slot waiting out the cool-down.
void ShowItemShopWaiting();
void ShowReview();

}  // namespace LobbyTour
