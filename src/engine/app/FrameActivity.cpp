#include "engine/app/FrameActivity.h"

namespace engine {

FrameActivity& FrameActivity::Get() {
    static FrameActivity instance;
    return instance;
}

}  // namespace engine
