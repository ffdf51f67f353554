#include "engine/render/TextRasterizer.h"

#include "engine/render/TextCache.h"
#include "engine/render/TtfTextRasterizer.h"

namespace engine {
namespace {

std::unique_ptr<TextRasterizer>& Slot() {
    static std::unique_ptr<TextRasterizer> slot;
    return slot;
}

std::uint64_t& Generation() {
    static std::uint64_t generation = 0;
    return generation;
}

}  // namespace

void SetTextRasterizer(std::unique_ptr<TextRasterizer> r) {
    Slot() = std::move(r);
    ++Generation();
}

std::uint64_t TextRasterizerGeneration() { return Generation(); }

TextRasterizer& GetTextRasterizer() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<TtfTextRasterizer>();
    return *slot;
}

}  // namespace engine
