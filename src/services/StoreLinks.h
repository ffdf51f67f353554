#pragma once
// Addresses the game opens: public pages, not secrets. Kept in one place for the release
// configuration to change.

namespace StoreLinks {

inline constexpr const char* kPrivacyPolicy = "https://brickfall.game/privacy";
inline constexpr const char* kStorePage = "https://brickfall.game/download";

// Opens the page in the device's browser (or store); false when nothing took it.
bool OpenPrivacyPolicy();
bool OpenStorePage();

}  // namespace StoreLinks
