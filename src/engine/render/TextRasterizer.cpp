#include "engine/render/TextRasterizer.h"

#include "engine/render/TtfTextRasterizer.h"

namespace engine {
namespace {

std::unique_ptr<TextRasterizer>& Slot() {
    static std::unique_ptr<TextRasterizer> slot;
    return slot;
}

}  // namespace

void SetTextRasterizer(std::unique_ptr<TextRasterizer> r) { Slot() = std::move(r); }

TextRasterizer& GetTextRasterizer() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<TtfTextRasterizer>();
    return *slot;
}

}  // namespace engine
