#include "engine/app/Time.h"

namespace engine {

Time& Time::Get() {
    static Time instance;
    return instance;
}

void Time::Reset() { Get() = Time{}; }

}  // namespace engine
