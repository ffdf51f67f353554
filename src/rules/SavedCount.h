#pragma once
// A saved count raised or lowered within its caps by a rule: what really moved is the receipt's
// amount, and the profile is marked for the save point only when something did.

#include <cstdint>

#include "data/Caps.h"
#include "data/Profile.h"

namespace SavedCount {

// `profile` is the one `field` belongs to.
inline int Add(Profile& profile, int& field, std::int64_t delta, int lo, int hi) {
    const int before = field;
    field = Caps::AddCapped(before, delta, lo, hi);
    if (field != before) profile.MarkChanged();
    return field - before;
}

}  // namespace SavedCount
