#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/render/RenderFixture.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"

namespace {

using engine::DrawItem;

class DrawListTest : public RenderFixture {
protected:
    engine::Sprite* AddSprite(engine::Node* n, int order) {
        auto* s = n->AddBehaviour<engine::Sprite>();
        s->sortingOrder = order;
        return s;
    }
    std::vector<const engine::Behaviour*> Collect() {
        std::vector<DrawItem> world;
        std::vector<engine::Canvas*> canvases;
        engine::DrawList::Collect(world, canvases);
        std::vector<const engine::Behaviour*> out;
        for (const auto& i : world) out.push_back(i.drawable);
        return out;
    }
};

TEST_F(DrawListTest, SortsBySortingOrderThenTreeOrder) {
    engine::Node* a = TestScene().CreateNode("a");
    auto* aFront = AddSprite(a, 5);
    auto* aBack = AddSprite(a->CreateChild("a1"), 0);
    engine::Node* b = TestScene().CreateNode("b");
    auto* bBack = AddSprite(b, 0);
    auto* bLine = b->AddBehaviour<engine::LineShape>();
    bLine->sortingOrder = -1;
    EXPECT_EQ(Collect(), (std::vector<const engine::Behaviour*>{bLine, aBack, bBack, aFront}));
}

TEST_F(DrawListTest, SkipsInactiveNodesAndDisabledDrawables) {
    engine::Node* hidden = TestScene().CreateNode("hidden");
    AddSprite(hidden->CreateChild("child"), 0);
    hidden->SetActive(false);
    auto* off = AddSprite(TestScene().CreateNode("off"), 0);
    off->SetEnabled(false);
    auto* shown = AddSprite(TestScene().CreateNode("shown"), 0);
    EXPECT_EQ(Collect(), (std::vector<const engine::Behaviour*>{shown}));
}

TEST_F(DrawListTest, PersistentSceneDrawsAfterCurrentAtSameOrder) {
    auto* kept = AddSprite(engine::SceneManager::Get().Persistent().CreateNode("kept"), 0);
    auto* local = AddSprite(TestScene().CreateNode("local"), 0);
    EXPECT_EQ(Collect(), (std::vector<const engine::Behaviour*>{local, kept}));
}

TEST_F(DrawListTest, CanvasSubtreesAreNotWorldDrawablesAndSortBySortOrder) {
    engine::Node* top = TestScene().CreateNode("top");
    top->AddBehaviour<engine::Canvas>()->sortOrder = 10;
    AddSprite(top->CreateChild("inside"), 0);
    engine::Node* low = TestScene().CreateNode("low");
    low->AddBehaviour<engine::Canvas>()->sortOrder = -3;
    std::vector<DrawItem> world;
    std::vector<engine::Canvas*> canvases;
    engine::DrawList::Collect(world, canvases);
    EXPECT_TRUE(world.empty());
    ASSERT_EQ(canvases.size(), 2u);
    EXPECT_EQ(canvases[0]->GetNode(), low);
    EXPECT_EQ(canvases[1]->GetNode(), top);
}

}  // namespace
