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

}  // namespace RewardsTour
