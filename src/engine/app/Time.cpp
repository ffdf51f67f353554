#include "engine/app/Time.h"

#include "engine/app/PauseToken.h"

namespace engine {

Time& Time::Get() {
    static Time instance;
    return instance;
}

void Time::Reset() {
    Get() = Time{};
    PauseToken::ForgetAll();
}

}  // namespace engine
