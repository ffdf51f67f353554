#pragma once
// Connects one game's meta-game, sound and save calls (IngameMeta) to the rules, the saved data
// and the sound manager. Screens that do not exist yet (popups) stay harmless defaults.

namespace brickfall {

// `withSound` false keeps the game silent (headless runs).
void BindIngameMeta(bool withSound);
// `--color-safe` and `--large-numbers`: the looks on for this run, whatever the saved settings say.
void ForceLegibleLooks(bool colorSafe, bool largeNumbers);

}  // namespace brickfall
