#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

bool Classify(const Behaviour* b, DrawItem& item) {
    if (const auto* s = dynamic_cast<const Sprite*>(b)) {
        item.kind = DrawItem::Kind::Sprite;
        item.sortingOrder = s->sortingOrder;
    } else if (const auto* l = dynamic_cast<const LineShape*>(b)) {
        item.kind = DrawItem::Kind::Line;
        item.sortingOrder = l->sortingOrder;
    } else if (const auto* f = dynamic_cast<const FilledShape*>(b)) {
        item.kind = DrawItem::Kind::Filled;
        item.sortingOrder = f->sortingOrder;
    } else if (const auto* t = dynamic_cast<const WorldText*>(b)) {
        item.kind = DrawItem::Kind::Text;
        item.sortingOrder = t->sortingOrder;
    } else {
        return false;
    }
    item.drawable = b;
    return true;
}

void VisitCanvases(const Node& node, std::vector<Canvas*>& canvases) {
    if (!node.ActiveInHierarchy()) return;
    if (auto* canvas = node.GetBehaviour<Canvas>(); canvas != nullptr && canvas->IsActiveAndEnabled()) {
        canvases.push_back(canvas);
        return;
    }
    for (const auto& c : node.Children()) VisitCanvases(*c, canvases);
}

// Stable, and in place: std::stable_sort takes a buffer from the heap every frame.
void SortCanvases(std::vector<Canvas*>& canvases) {
    for (std::size_t i = 1; i < canvases.size(); ++i) {
        Canvas* c = canvases[i];
        std::size_t j = i;
        for (; j > 0 && canvases[j - 1]->sortOrder > c->sortOrder; --j) canvases[j] = canvases[j - 1];
        canvases[j] = c;
    }
}

void Visit(const Node& node, std::vector<DrawItem>& world, std::vector<Canvas*>& canvases) {
    if (!node.ActiveInHierarchy()) return;
    // A canvas draws its own subtree in interface order, over the world.
    if (auto* canvas = node.GetBehaviour<Canvas>(); canvas != nullptr && canvas->IsActiveAndEnabled()) {
        canvases.push_back(canvas);
        return;
    }
    for (const auto& b : node.Behaviours()) {
        if (!b->IsDrawable() || !b->IsActiveAndEnabled()) continue;
        DrawItem item;
        if (!Classify(b.get(), item)) continue;
        item.treeIndex = static_cast<int>(world.size());
        world.push_back(item);
    }
    for (const auto& c : node.Children()) Visit(*c, world, canvases);
}

}  // namespace

void DrawList::CollectScene(const Scene& scene, std::vector<DrawItem>& world, std::vector<Canvas*>& canvases) {
    for (const auto& root : scene.Roots()) Visit(*root, world, canvases);
}

void DrawList::Collect(std::vector<DrawItem>& world, std::vector<Canvas*>& canvases) {
    world.clear();
    canvases.clear();
    auto& scenes = SceneManager::Get();
    if (scenes.Current() != nullptr) CollectScene(*scenes.Current(), world, canvases);
    CollectScene(scenes.Persistent(), world, canvases);
    // Tree order breaks ties, as a stable sort would, without its heap buffer.
    std::sort(world.begin(), world.end(), [](const DrawItem& a, const DrawItem& b) {
        return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.treeIndex < b.treeIndex;
    });
    SortCanvases(canvases);
}

void DrawList::CollectCanvases(std::vector<Canvas*>& canvases) {
    canvases.clear();
    auto& scenes = SceneManager::Get();
    if (scenes.Current() != nullptr) {
        for (const auto& root : scenes.Current()->Roots()) VisitCanvases(*root, canvases);
    }
    for (const auto& root : scenes.Persistent().Roots()) VisitCanvases(*root, canvases);
    SortCanvases(canvases);
}

}  // namespace engine
