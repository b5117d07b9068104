/*
 * Stands in for a traffic car so that tests can bring the player near one and read what it was
 * told. Create builds a root with a collider body beneath it, AddZone hangs an overtake zone on
 * the same root, and calls made through the contact interface change public fields that the test
 * can inspect. Nothing here moves the car, even with a speed set; the test places it.
 */
#pragma once

#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/box_collider.hpp"
#include "game/race/common/physics_layers.hpp"
#include "game/race/common/pusher.hpp"
#include "game/race/common/traffic_contact.hpp"

namespace vex::testing {

// A traffic car that records what the player car tells it: a box body on the traffic layer
// and, when asked for, an overtake-zone box on the zone layer.
class TrafficDouble : public Behaviour, public ITrafficContact {
 public:
  static TrafficDouble* Create(int id, const Vector3& position, float carSpeed) {
    GameObject* root = GameObject::Create("traffic");
    root->GetTransform().SetPosition(position);
    GameObject* body = GameObject::Create("body", &root->GetTransform());
    body->SetLayer(PhysicsLayers::kTrafficIndex);
    body->AddComponent<BoxCollider>()->SetSize(Vector3(1.8f, 1.4f, 4.2f));
    auto* car = root->AddComponent<TrafficDouble>();
    car->id = id;
    car->speed = carSpeed;
    car->body = &body->GetTransform();
    return car;
  }

  // A zone box of this car, reaching back to `rearZ` (world), covering x from xMin to xMax.
  GameObject* AddZone(float xMin, float xMax, float y, float rearZ, float length) {
    GameObject* zone = GameObject::Create("zone", &GetTransform());
    zone->SetLayer(PhysicsLayers::kOvertakeZoneIndex);
    // The world position is set after parenting. The centre lies half a length ahead of the rear:
    // xMin 1, xMax 3, rearZ 10 and length 6 give x 2 and z 13.
    zone->GetTransform().SetPosition(Vector3((xMin + xMax) / 2.0f, y, rearZ + length / 2.0f));
    zone->AddComponent<BoxCollider>()->SetSize(Vector3(xMax - xMin, 1.0f, length));
    return zone;
  }

  int CarId() const override { return id; }
  float Mass() const override { return mass; }
  float Speed() const override { return speed; }
  Vector3 Velocity() const override { return Vector3(0.0f, 0.0f, speed); }
  float BodyYaw() const override { return 0.0f; }
  Transform* Body() const override { return body; }
  // Width and height repeat the collider size set in Create and must change together with it.
  float Width() const override { return 1.8f; }
  float Height() const override { return 1.4f; }
  bool IsOncoming() const override { return false; }
  int SpawnGeneration() const override { return generation; }
  Transform& Root() override { return GetTransform(); }
  void SetDriving(bool on) override { driving = on; }
  void OnSideContact(float push, float distance, int direction) override {
    sideContacts.push_back({push, distance, direction});
  }
  void ForceStop() override { ++forceStops; }
  float BumpFromBehind(float value) override {
    // Hands back the speed from before the bump: at 20, a value of 28 returns 20 and leaves 28.
    const float before = speed;
    speed = value;
    ++bumps;
    return before;
  }
  void AttachPusher(float value, IPusher& by) override {
    // Takes over a value down to 0.3 below its own speed: at 20, 19.8 is taken and 19 is not. The
    // pusher is noted in both cases.
    if (value >= speed - 0.3f) speed = value;
    pusher = &by;
  }
  float ChainLength() const override { return 8.0f; }
  float ChainMass() const override { return mass; }
  void MakeWay() override { ++madeWay; }

  struct SideContact {
    float push;
    float distance;
    int direction;
  };
  int id = 1;
  float mass = 1300.0f;
  float speed = 20.0f;
  int generation = 1;
  bool driving = true;
  Transform* body = nullptr;
  IPusher* pusher = nullptr;
  int bumps = 0;
  int forceStops = 0;
  int madeWay = 0;
  std::vector<SideContact> sideContacts;
};

}  // namespace vex::testing
