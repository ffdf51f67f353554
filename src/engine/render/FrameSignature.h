#pragma once
// A hash of everything a frame would draw: camera, world drawables and interface widgets as
// placed. Two frames with the same signature look the same, so the window need not draw the
// second one.

#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

class Node;

class FrameSignature {
public:
    // The signature of what the lists (as DrawList::Collect fills them) would draw.
    std::uint64_t Compute(const std::vector<DrawItem>& world, const std::vector<Canvas*>& canvases);

private:
    void MixWorld(const DrawItem& item);
    void MixUiNode(const Node& node);
    template <typename T>
    void Mix(const T& value);
    void MixBytes(const void* data, std::size_t size);

    std::uint64_t m_hash = 0;
};

}  // namespace engine
