#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/physics/box_collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/mesh_collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "tests/engine/physics/physics_fixture.hpp"

namespace vex {
namespace {

using testing::PhysicsFixture;

// Writes every contact and trigger hook it gets as "<hook> <other object>".
class HookLog : public Behaviour {
 public:
  std::vector<std::string> lines;
  std::vector<Collision> enters;

  void OnCollisionEnter(const Collision& collision) override {
    Note("CollisionEnter", collision.GetGameObject()->GetName());
    enters.push_back(collision);
  }
  void OnCollisionExit(const Collision& collision) override {
    Note("CollisionExit", collision.GetGameObject()->GetName());
  }
  void OnTriggerEnter(Collider& other) override { Note("TriggerEnter", Name(other)); }
  void OnTriggerStay(Collider& other) override {
    ++stays;
    (void)other;
  }
  void OnTriggerExit(Collider& other) override { Note("TriggerExit", Name(other)); }

  int stays = 0;

 private:
  static std::string Name(Collider& collider) { return collider.GetGameObject().GetName(); }
  void Note(const char* hook, const std::string& other) { lines.push_back(hook + (" " + other)); }
};

class Contacts : public PhysicsFixture {
 protected:
  // A trigger box "Zone" and the log of what it is told.
  static HookLog& AddZone(const Vector3& position, const Vector3& size) {
    GameObject* zone = GameObject::Create("Zone", position, Quaternion::Identity());
    auto* box = zone->AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetTrigger(true);
    return *zone->AddComponent<HookLog>();
  }
};

TEST_F(Contacts, CollisionEnterCarriesTheImpactVelocityAndImpulse) {
  AddGround();
  Rigidbody& box = AddBox({0, 5.5f, 0}, Vector3::One(), 2.f);
  auto* log = box.GetGameObject().AddComponent<HookLog>();
  RunSeconds(1.5f);
  ASSERT_EQ(log->enters.size(), 1u);
  const Collision& hit = log->enters.front();
  EXPECT_EQ(hit.GetGameObject()->GetName(), "Ground");
  EXPECT_EQ(hit.GetRigidbody(), nullptr);
  // Free fall of 5 m: about 9.9 m/s; the ground comes up at the box.
  EXPECT_NEAR(hit.GetRelativeVelocity().y, 9.9f, 0.3f);
  EXPECT_NEAR(hit.GetRelativeVelocity().x, 0.f, 1e-3f);
  // The ground takes the box's momentum (no bounce): about 2 kg × 9.9 m/s, upward.
  EXPECT_NEAR(hit.GetImpulse().y, 19.8f, 1.5f);
  ASSERT_GT(hit.ContactCount(), 0);
  EXPECT_NEAR(hit.GetContact(0).normal.y, 1.f, 1e-3f);
  EXPECT_NEAR(hit.GetContact(0).point.y, 0.f, 0.05f);
  EXPECT_EQ(hit.GetContact(0).thisCollider.Get(), box.GetGameObject().GetComponent<Collider>());

  box.GetTransform().SetPosition({0, 30, 0});
  Step();
  EXPECT_EQ(log->lines.back(), "CollisionExit Ground");
}

TEST_F(Contacts, KinematicTriggersMovedByTransformWritesEnterAndExit) {
  // Neither side has a body: a zone and a car moved by its transform, as the run moves its cars.
  GameObject* zone = GameObject::Create("Zone", Vector3{0, 0, 10}, Quaternion::Identity());
  auto* zoneBox = zone->AddComponent<BoxCollider>();
  zoneBox->SetSize({4, 4, 4});
  zoneBox->SetTrigger(true);
  auto* zoneLog = zone->AddComponent<HookLog>();
  GameObject* car = GameObject::Create("Car", Vector3{0, 0, 0}, Quaternion::Identity());
  car->AddComponent<BoxCollider>();
  auto* carLog = car->AddComponent<HookLog>();

  Step();
  EXPECT_TRUE(zoneLog->lines.empty());
  car->GetTransform().SetPosition({0, 0, 9});
  Step();
  EXPECT_EQ(zoneLog->lines, std::vector<std::string>{"TriggerEnter Car"});
  EXPECT_EQ(carLog->lines, std::vector<std::string>{"TriggerEnter Zone"});
  Step();
  Step();
  EXPECT_GE(zoneLog->stays, 2);
  car->GetTransform().SetPosition({0, 100000, 0});
  Step();
  EXPECT_EQ(zoneLog->lines.back(), "TriggerExit Car");
  EXPECT_EQ(carLog->lines.back(), "TriggerExit Zone");
}

TEST_F(Contacts, TriggersFireInFramesWithoutAPhysicsStep) {
  Time::SetFixedDeltaTime(1.f);  // far fewer steps than frames
  GameObject* zone = GameObject::Create("Zone", Vector3{0, 0, 10}, Quaternion::Identity());
  auto* zoneBox = zone->AddComponent<SphereCollider>();
  zoneBox->SetRadius(2);
  zoneBox->SetTrigger(true);
  auto* zoneLog = zone->AddComponent<HookLog>();
  GameObject* car = GameObject::Create("Car", Vector3{0, 0, 0}, Quaternion::Identity());
  car->AddComponent<BoxCollider>();
  Step();
  car->GetTransform().SetPosition({0, 0, 10});
  Step();
  EXPECT_EQ(zoneLog->lines, std::vector<std::string>{"TriggerEnter Car"});
}

TEST_F(Contacts, ATriggerNamesTheMeshColliderOfABodyThatEntersIt) {
  GameObject* zone = GameObject::Create("Zone", Vector3{0, 0, 0}, Quaternion::Identity());
  auto* zoneBox = zone->AddComponent<BoxCollider>();
  zoneBox->SetSize({4, 4, 4});
  zoneBox->SetTrigger(true);
  auto* zoneLog = zone->AddComponent<HookLog>();
  // A kinematic car: a box far ahead of the zone, and a flat mesh that drives into it.
  GameObject* car = GameObject::Create("Car", Vector3{0, 0, 20}, Quaternion::Identity());
  car->AddComponent<Rigidbody>()->SetKinematic(true);
  GameObject* bumper = GameObject::Create("Bumper", &car->GetTransform());
  bumper->GetTransform().SetLocalPosition({0, 0, 30});
  bumper->AddComponent<BoxCollider>();
  auto mesh = std::make_shared<CollisionMesh>();
  mesh->vertices = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}};
  mesh->triangles = {0, 1, 2, 0, 2, 3};
  GameObject* shell = GameObject::Create("Shell", &car->GetTransform());
  shell->AddComponent<MeshCollider>()->SetSharedMesh(mesh);
  Step();
  car->GetTransform().SetPosition({0, 0, 0});
  Step();
  EXPECT_EQ(zoneLog->lines, std::vector<std::string>{"TriggerEnter Shell"});
}

TEST_F(Contacts, ChildTriggersOfABodyReportToTheBodyAndLayersFilterTriggers) {
  Rigidbody& truck = AddBox({0, 0, 0});
  truck.SetKinematic(true);
  auto* truckLog = truck.GetGameObject().AddComponent<HookLog>();
  GameObject* sensor = GameObject::Create("Sensor", &truck.GetTransform());
  sensor->GetTransform().SetLocalPosition({0, 0, 3});
  auto* sensorBox = sensor->AddComponent<BoxCollider>();
  sensorBox->SetTrigger(true);
  EXPECT_EQ(sensorBox->GetAttachedRigidbody(), &truck);

  GameObject* post = GameObject::Create("Post", Vector3{0, 0, 3}, Quaternion::Identity());
  post->SetLayer(12);
  post->AddComponent<BoxCollider>();
  GameObject* ghost = GameObject::Create("Ghost", Vector3{0, 0, 3}, Quaternion::Identity());
  ghost->SetLayer(13);
  ghost->AddComponent<BoxCollider>()->SetExcludeLayers(LayerMask::Of(0));
  Physics::IgnoreLayerCollision(0, 12);
  Step();
  EXPECT_TRUE(truckLog->lines.empty());
  Physics::IgnoreLayerCollision(0, 12, false);
  Step();
  EXPECT_EQ(truckLog->lines, std::vector<std::string>{"TriggerEnter Post"});
}

TEST_F(Contacts, TriggersFollowObjectsMovedByPhysicsDirectlyAndByAParentAndDestroyedInside) {
  AddGround();
  HookLog* zoneLog = &AddZone({0, 1.5f, 0}, {4, 2, 4});
  // Moved by the solver alone: it falls into the zone and comes to rest on the ground in it.
  Rigidbody& crate = AddBox({0, 8, 0});
  RunSeconds(0.5f);
  EXPECT_TRUE(zoneLog->lines.empty());
  RunSeconds(2.f);
  EXPECT_EQ(zoneLog->lines, std::vector<std::string>{"TriggerEnter Box"});
  crate.GetTransform().SetPosition({50, 0.5f, 0});
  Step();
  Step();
  EXPECT_EQ(zoneLog->lines.back(), "TriggerExit Box");
  crate.GetTransform().SetPosition({0, 0.5f, 0});
  Step();
  Step();
  EXPECT_EQ(zoneLog->lines.back(), "TriggerEnter Box");
  // Gone while inside: the zone goes on with the next one.
  GameObject::Destroy(&crate.GetGameObject());
  RunSeconds(0.2f);
  AddBox({0, 4, 0}).GetGameObject().SetName("Second");
  RunSeconds(2.f);
  EXPECT_EQ(zoneLog->lines.back(), "TriggerEnter Second");
  // A box that only its parent moves.
  GameObject* carrier = GameObject::Create("Carrier", Vector3{0, 1.5f, 40}, Quaternion::Identity());
  GameObject* child = GameObject::Create("Child", &carrier->GetTransform());
  child->GetTransform().SetLocalPosition({0, 0, 1});
  child->AddComponent<BoxCollider>();
  Step();
  EXPECT_EQ(zoneLog->lines.back(), "TriggerEnter Second");
  carrier->GetTransform().SetPosition({1, 1.5f, -1});
  Step();
  EXPECT_EQ(zoneLog->lines.back(), "TriggerEnter Child");
}

TEST_F(Contacts, TwoTriggersMeetEachOtherAndAZoneMadeSolidIsNoTriggerAnyMore) {
  HookLog* zoneLog = &AddZone(Vector3::Zero(), {4, 4, 4});
  GameObject* zone = &zoneLog->GetGameObject();
  auto* zoneBox = zone->GetComponent<BoxCollider>();
  GameObject* probe = GameObject::Create("Probe", Vector3{0, 0, 20}, Quaternion::Identity());
  probe->AddComponent<BoxCollider>()->SetTrigger(true);
  auto* probeLog = probe->AddComponent<HookLog>();
  Step();
  probe->GetTransform().SetPosition({0, 0, 1});
  Step();
  EXPECT_EQ(zoneLog->lines, std::vector<std::string>{"TriggerEnter Probe"});
  EXPECT_EQ(probeLog->lines, std::vector<std::string>{"TriggerEnter Zone"});

  // Solid now: a car in the zone (clear of the probe) is no trigger news, and the zone may go.
  zoneBox->SetTrigger(false);
  Step();
  GameObject* car = GameObject::Create("Car", Vector3{0, 0, -1.5f}, Quaternion::Identity());
  car->AddComponent<BoxCollider>();
  Step();
  Step();
  EXPECT_EQ(zoneLog->lines, std::vector<std::string>{"TriggerEnter Probe"});
  GameObject::Destroy(zone);
  Step();
  car->GetTransform().SetPosition({0, 0, 1});
  Step();
  EXPECT_EQ(probeLog->lines.back(), "TriggerEnter Car");
}

TEST_F(Contacts, ATurnedTriggerTouchesATurnedBoxExactlyWhenAnOverlapQueryFindsIt) {
  // Boxes of all sizes and turns, from deep in each other to just apart across an edge: the
  // trigger's answer must be the overlap query's.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> unit(-1.f, 1.f);
  std::uniform_real_distribution<float> size(0.2f, 2.f);
  const auto turn = [&] {
    return Quaternion::AngleAxis(180.f * unit(random),
                                 Vector3{unit(random), unit(random), unit(random)}.Normalized());
  };
  GameObject* post = GameObject::Create("Post", Vector3::Zero(), Quaternion::Identity());
  auto* postBox = post->AddComponent<BoxCollider>();
  HookLog* zoneLog = &AddZone({0, 100, 0}, Vector3::One());
  GameObject* zone = &zoneLog->GetGameObject();
  auto* zoneBox = zone->GetComponent<BoxCollider>();
  int touching = 0;
  int apart = 0;
  int grazing = 0;
  for (int i = 0; i < 300; ++i) {
    SCOPED_TRACE(i);
    postBox->SetSize({size(random), size(random), size(random)});
    post->GetTransform().SetRotation(turn());
    const Vector3 half{size(random) / 2.f, size(random) / 2.f, size(random) / 2.f};
    zoneBox->SetSize(half * 2.f);
    const Vector3 place = Vector3{unit(random), unit(random), unit(random)} * 2.f;
    const Quaternion rotation = turn();
    zone->GetTransform().SetPositionAndRotation(place, rotation);
    Step();
    const auto finds = [&](float scale) {
      const auto found = Physics::OverlapBox(place, half * scale, rotation);
      return std::find(found.begin(), found.end(), postBox) != found.end();
    };
    const bool expected = finds(1.f);
    const bool inside = !zoneLog->lines.empty() && zoneLog->lines.back() == "TriggerEnter Post";
    // Within a hair of touching (a box 1 % smaller or larger would answer otherwise), the contact
    // test and the overlap query round apart by compiler; only clear cases must agree.
    if (finds(0.99f) == finds(1.01f)) {
      EXPECT_EQ(inside, expected);
    } else {
      ++grazing;
    }
    (expected ? touching : apart) += 1;
    zone->GetTransform().SetPosition({0, 100, 0});
    Step();
  }
  EXPECT_GT(touching, 50);
  EXPECT_GT(apart, 50);
  EXPECT_LT(grazing, 10);
}

}  // namespace
}  // namespace vex
