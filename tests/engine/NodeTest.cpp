#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

struct Recorder : Behaviour {
    std::vector<std::string>* log = nullptr;
    std::string name;
    Recorder(std::vector<std::string>* l, std::string n) : log(l), name(std::move(n)) {}
    void Awake() override { log->push_back(name + ":awake"); }
    void OnEnable() override { log->push_back(name + ":enable"); }
    void OnDisable() override { log->push_back(name + ":disable"); }
    void Start() override { log->push_back(name + ":start"); }
    void Update(float) override { log->push_back(name + ":update"); }
    void OnDestroy() override { log->push_back(name + ":destroy"); }
};

// Destroys a node (possibly its own) during its update, then keeps touching its fields.
struct Destroyer : Behaviour {
    Node* victim = nullptr;
    int updates = 0;
    void Update(float) override {
        ++updates;
        if (victim) victim->Destroy();
        victim = nullptr;
        GetNode()->SetName("still alive this frame");
    }
};

}  // namespace

class NodeTest : public EngineFixture {
protected:
    // Outlives the scene, whose teardown still reports to it.
    std::vector<std::string> log;
};

TEST_F(NodeTest, WorldTransformFollowsParentPositionRotationAndScale) {
    Node* parent = TestScene().CreateNode("parent");
    parent->SetLocalPosition({1, 2, 0});
    parent->SetLocalEulerAngles({0, 0, 90});
    parent->SetLocalScale({2, 2, 1});
    Node* child = parent->CreateChild("child");
    child->SetLocalPosition({1, 0, 0});
    const Vec3 world = child->Position();
    EXPECT_NEAR(world.x, 1.0f, 1e-5f);
    EXPECT_NEAR(world.y, 4.0f, 1e-5f);
    child->SetPosition({5, 5, 0});
    EXPECT_NEAR(child->Position().x, 5.0f, 1e-5f);
    EXPECT_NEAR(child->Position().y, 5.0f, 1e-5f);
}

TEST_F(NodeTest, SetParentKeepsWorldPlacementWhenAsked) {
    Node* a = TestScene().CreateNode("a");
    a->SetLocalPosition({3, 0, 0});
    a->SetLocalEulerAngles({0, 0, 30});
    Node* b = TestScene().CreateNode("b");
    b->SetLocalPosition({1, 1, 0});
    b->SetParent(a, true);
    EXPECT_NEAR(b->Position().x, 1.0f, 1e-5f);
    EXPECT_NEAR(b->Position().y, 1.0f, 1e-5f);
    EXPECT_NEAR(b->RotationZ(), 0.0f, 1e-4f);
    b->SetParent(nullptr, false);
    EXPECT_EQ(b->Parent(), nullptr);
    a->SetParent(a->CreateChild("inner"));  // a cycle is refused
    EXPECT_EQ(a->Parent(), nullptr);
}

TEST_F(NodeTest, ActiveFlagDrivesEnableAndDisableHooksThroughTheTree) {
    Node* root = TestScene().CreateNode("root");
    Node* child = root->CreateChild("child");
    child->AddBehaviour<Recorder>(&log, "c");
    EXPECT_EQ(log, (std::vector<std::string>{"c:awake", "c:enable"}));
    log.clear();
    root->SetActive(false);
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(child->ActiveSelf());
    Frames(1);
    root->SetActive(true);
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"c:disable", "c:enable", "c:start", "c:update"}));
}

TEST_F(NodeTest, DestructionDuringAnUpdateIsDeferredToTheEndOfTheFrame) {
    Node* self = TestScene().CreateNode("self");
    auto* d = self->AddBehaviour<Destroyer>();
    d->victim = self;  // destroys its own node mid-update
    Node* other = TestScene().CreateNode("other");
    other->AddBehaviour<Recorder>(&log, "o");
    NodeRef selfRef(self);
    NodeRef otherRef(other);
    Frames(1);
    EXPECT_FALSE(selfRef);
    EXPECT_TRUE(otherRef);
    EXPECT_EQ(TestScene().Roots().size(), 1u);
}

TEST_F(NodeTest, DestroyedNodeStopsUpdatingAtOnceAndReportsDestroyOnce) {
    Node* victim = TestScene().CreateNode("victim");
    victim->AddBehaviour<Recorder>(&log, "v");
    Node* killer = TestScene().CreateNode("killer");
    killer->AddBehaviour<Destroyer>()->victim = victim;
    Frames(2);
    // The victim updated in frame 1 before the killer ran, then never again.
    int updates = 0;
    int destroys = 0;
    for (const auto& l : log) {
        updates += l == "v:update";
        destroys += l == "v:destroy";
    }
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(destroys, 1);
}

TEST_F(NodeTest, PersistentLayerSurvivesSceneChanges) {
    auto& sm = SceneManager::Get();
    sm.Register("other", [](Scene& s) { s.CreateNode("fresh"); });
    Node* keep = TestScene().CreateNode("keep");
    NodeRef keepRef(keep);
    NodeRef goneRef(TestScene().CreateNode("gone"));
    sm.KeepAcrossScenes(keep);
    EXPECT_TRUE(sm.LoadScene("other"));
    EXPECT_FALSE(sm.LoadScene("no such scene"));
    Frames(1);
    EXPECT_EQ(sm.Current()->Name(), "other");
    EXPECT_TRUE(keepRef);
    EXPECT_FALSE(goneRef);
    EXPECT_NE(sm.Current()->Find("fresh"), nullptr);
}
