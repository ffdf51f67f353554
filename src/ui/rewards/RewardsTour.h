#pragma once
// The reward popups as the tour shows them, each filled with sample data.

namespace RewardsTour {

// Caught mid-flight, with some gems landed.
void ShowGemEffect();
// Day 4 waiting; and the wide last card as today.
void ShowDailyBonus();
void ShowDailyBonusLastDay();
void ShowOpenBall();
void ShowGetItem();
// Some missions and play time under way, one of each claimable.
void ShowAchievement();
// One of today's three claims made.
void ShowDailyFree();
// Gems with the doubling video; an item bonus; extra balls.
void ShowRewardGems();
void ShowRewardItem();
void ShowRewardBalls();
// A gem box and an item box, opened and floating.
void ShowGiftGems();
void ShowGiftItem();
// The box itself, before its lid flies off.
void ShowGiftBox();
void ShowRewardAdsGem();

}  // namespace RewardsTour
