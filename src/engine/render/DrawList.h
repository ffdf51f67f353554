#pragma once
// Gathers what a frame draws: the world drawables of active nodes in the current and the
// persistent scene, ordered by sortingOrder then tree order, and the canvases drawn over them.

#include <vector>

#include "engine/render/Drawables.h"

namespace engine {

class Canvas;
class Scene;

struct DrawItem {
    enum class Kind { Sprite, Line, Filled, Text };
    Kind kind = Kind::Sprite;
    const Behaviour* drawable = nullptr;
    int sortingOrder = 0;
    int treeIndex = 0;
};

class DrawList {
public:
    // Clears and refills both lists; canvases come in drawing order (sortOrder, then tree order).
    static void Collect(std::vector<DrawItem>& world, std::vector<Canvas*>& canvases);
    // Only the canvases, in drawing order (hit testing).
    static void CollectCanvases(std::vector<Canvas*>& canvases);
    static void CollectScene(const Scene& scene, std::vector<DrawItem>& world, std::vector<Canvas*>& canvases);
};

}  // namespace engine
