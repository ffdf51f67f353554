#pragma once
// The gem-for-video counters of the lobby, the shop and the gem popup: three videos, then a
// cool-down of one hour whose end is kept as an absolute local timestamp.

#include "data/DateTime.h"
#include "data/GameTypes.h"

namespace AdsCounter {

// A cool-down end further off than one cool-down was set by a clock that has since gone back:
// it ends one cool-down from now instead, so no countdown shows more than its length.
inline void ClampCoolDown(DateTime& coolDownEnd) {
    const DateTime latest = DateTime::Now().AddHours(MetaConst::adsCoolDownHours);
    if (coolDownEnd.UtcTicks() > latest.UtcTicks()) coolDownEnd = latest;
}

// Refills the counter when now is strictly past the cool-down end; true when it did.
inline bool Refill(int& count, DateTime& coolDownEnd) {
    ClampCoolDown(coolDownEnd);
    if (DateTime::Now().UtcTicks() <= coolDownEnd.UtcTicks()) return false;
    count = MetaConst::adsRewardVideos;
    return true;
}

// Spends one video; true when that was the last one and the cool-down started.
inline bool Spend(int& count, DateTime& coolDownEnd) {
    if (count <= 0) return false;
    if (--count > 0) return false;
    coolDownEnd = DateTime::Now().AddHours(MetaConst::adsCoolDownHours);
    return true;
}

}  // namespace AdsCounter
