#pragma once
// The advertising manager's resume flag, until that manager is built: true when a return to the
// app may pause the game; cleared just before the game itself sends the player out (a rewarded
// video, the game-service screens, the store review), re-armed once the return is handled.

struct AdResumeFlag {
    static inline bool m_donShowPauseAds = true;
};
