#include "engine/ui/UiBinder.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

MissingChildHandler& CurrentMissingChildHandler() {
    static MissingChildHandler handler;
    return handler;
}

}  // namespace

MissingChildHandler SetMissingChildHandler(MissingChildHandler handler) {
    return std::exchange(CurrentMissingChildHandler(), std::move(handler));
}

void UiBinder::ReportMissing() const {
    for (const auto& line : m_missing) {
        BF_LOG_ERROR("%s", line.c_str());
#if defined(BRICKFALL_DEV_LOG)
        if (const auto& handler = CurrentMissingChildHandler()) {
            handler(line);
            continue;
        }
        std::fprintf(stderr, "%s\n", line.c_str());
        std::abort();
#endif
    }
}

}  // namespace engine
