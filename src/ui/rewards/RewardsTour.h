#pragma once
// The reward popups as the tour shows them, each filled with sample data.

namespace RewardsTour {

// Caught mid-flight, with some gems landed.
void ShowGemEffect();

}  // namespace RewardsTour
