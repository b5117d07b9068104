/*
 * Copies object trees and builds registered templates, then checks where the references in the
 * result point. References into the copied tree must lead to the copy's own objects, while those
 * to objects outside it stay as they were. Awake comes after the fields are filled in, whether by
 * copying or by a template's builder.
 */
#include "engine/core/instantiate.hpp"

#include <gtest/gtest.h>

#include <unordered_map>

#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace vex {
namespace {

// Holds references inside and outside its own tree.
class Wheel : public Behaviour {
 public:
  Ref<Transform> hub;
  Ref<GameObject> road;
  int awakeCount = 0;

 protected:
  void Awake() override { ++awakeCount; }
};

TEST(Instantiate, CopyRemapsReferencesInsideTheTreeAndKeepsOutsideOnes) {
  GameObject* road = GameObject::Create("road");
  GameObject* car = GameObject::Create("car");
  GameObject* hub = GameObject::Create("hub", &car->GetTransform());
  hub->SetLayer(9);
  // The layer and the inactive flag are set so that the copied child can be seen to carry them
  // over.
  hub->SetActive(false);
  auto* wheel = car->AddComponent<Wheel>();
  wheel->hub = &hub->GetTransform();
  wheel->road = road;

  GameObject* copy = Instantiate(*car, Vector3{0, 0, 50}, Quaternion::Identity());
  ASSERT_NE(copy, car);
  EXPECT_EQ(copy->GetName(), "car");
  auto* copiedWheel = copy->GetComponent<Wheel>();
  ASSERT_NE(copiedWheel, nullptr);
  GameObject* copiedHub = copy->GetChild(0);
  EXPECT_EQ(copiedWheel->hub.Get(), &copiedHub->GetTransform());
  EXPECT_EQ(copiedWheel->road.Get(), road);
  EXPECT_EQ(copiedHub->GetLayer(), 9);
  EXPECT_FALSE(copiedHub->IsActiveSelf());
  // The count is copied with the other fields and the copy's own Awake then adds one, so an
  // original that woke once gives a copy that reads 2.
  EXPECT_EQ(copiedWheel->awakeCount, wheel->awakeCount + 1)
      << "fields are copied, then the copy wakes";
  EXPECT_FLOAT_EQ(copy->GetTransform().GetPosition().z, 50);
}

TEST(Instantiate, TemplateBuilderWiresBeforeAwake) {
  // The builder is handed the root and may add children and components to it. Since Awake is held
  // back until it returns, Awake can rely on `hub` being set.
  Prefabs::Register("Car", [](GameObject& root) {
    GameObject* body = GameObject::Create("body", &root.GetTransform());
    auto* wheel = root.AddComponent<Wheel>();
    wheel->hub = &body->GetTransform();
    EXPECT_EQ(wheel->awakeCount, 0) << "Awake waits for the builder";
  });
  GameObject* car = Instantiate("Car", Vector3{1, 2, 3}, Quaternion::Identity());
  ASSERT_NE(car, nullptr);
  EXPECT_EQ(car->GetComponent<Wheel>()->awakeCount, 1);
  // A name that was not registered gives null.
  EXPECT_EQ(Instantiate("Missing"), nullptr);
}

// A lane registry: a hash map keyed by Ref and a raw pointer into its own tree, both mended
// after a copy.
class LaneRegistry : public Behaviour {
 public:
  std::unordered_map<Ref<GameObject>, int> laneOf;
  GameObject* firstLane = nullptr;

  void OnCopied(const CopiedTree& tree) override {
    // Remapping changes the keys where they sit, and an entry whose key has changed is in the
    // wrong bucket for a lookup. Rehashing files it under its new key.
    CopiedTree::Rehash(laneOf);
    // A raw pointer is not remapped by itself as a Ref is, so without this line the copy would
    // still point at the original's lane.
    firstLane = tree.Remap(firstLane);
  }
};

TEST(Instantiate, ACopyFindsItsOwnObjectsInRefKeyedMapsAndRawPointers) {
  GameObject* road = GameObject::Create("segment");
  GameObject* outside = GameObject::Create("outside");
  auto* registry = road->AddComponent<LaneRegistry>();
  for (int lane = 0; lane < 4; ++lane) {
    GameObject* child = GameObject::Create("lane", &road->GetTransform());
    registry->laneOf[Ref<GameObject>(child)] = lane;
  }
  // A key outside the tree, which must still find its entry after the copy's map is rehashed.
  registry->laneOf[Ref<GameObject>(outside)] = 9;
  registry->firstLane = road->GetChild(0);

  GameObject* copy = Instantiate(*road);
  auto* copied = copy->GetComponent<LaneRegistry>();
  for (int lane = 0; lane < 4; ++lane) {
    EXPECT_EQ(copied->laneOf.at(Ref<GameObject>(copy->GetChild(lane))), lane);
    EXPECT_EQ(registry->laneOf.at(Ref<GameObject>(road->GetChild(lane))), lane)
        << "the original's map is untouched";
  }
  EXPECT_EQ(copied->laneOf.at(Ref<GameObject>(outside)), 9);
  // Four lanes and the outside object: no entry was lost or doubled.
  EXPECT_EQ(copied->laneOf.size(), 5u);
  EXPECT_EQ(copied->firstLane, copy->GetChild(0));
}

}  // namespace
}  // namespace vex
