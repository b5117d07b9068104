/*
 * Registers a build function for each traffic template index, under that index's key text. The
 * car's size and speed range are worked out from the index at registration and travel with the
 * function, which then fills the root it is given with a body box, trigger boxes, lamps, a horn
 * and the components that use them. The car component ends up holding the parts, and it and the
 * lights refer to each other.
 */
#include "app/scenes/traffic_templates.hpp"

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/instantiate.hpp"
#include "engine/core/text_table.hpp"
#include "engine/physics/box_collider.hpp"
#include "game/race/common/physics_layers.hpp"
#include "game/race/common/race_texts.hpp"
#include "game/race/traffic/traffic_car.hpp"
#include "game/race/traffic/traffic_car_lights.hpp"
#include "game/race/traffic/traffic_manager.hpp"

namespace vex {
namespace {

struct CarShape {
  float width, height, length, speedLow, speedHigh;
};

// Cars, vans and lorries: the first five templates are the rarer big ones.
CarShape ShapeOf(int index) {
  // Lengths run from 7 at index 0 to 11 at index 4.
  if (index < 5) return {2.4f, 3.2f, 7.f + index, 14.f, 24.f};
  // The remainders by 4, 3 and 5 share no factor, so a combination of sizes returns only after 60
  // indices. Index 7 gives 2.1 wide, 1.5 high and 4.6 long.
  return {1.8f + 0.1f * (index % 4), 1.4f + 0.1f * (index % 3), 4.2f + 0.2f * (index % 5), 18.f,
          30.f};
}

// Each box gets a child object of its own, so it can have its own layer and offset from the root.
BoxCollider* AddBox(GameObject& parent, const char* name, const Vector3& size, const Vector3& at,
                    int layer, bool trigger) {
  GameObject* object = GameObject::Create(name, &parent.GetTransform());
  object->GetTransform().SetLocalPosition(at);
  object->SetLayer(layer);
  auto* box = object->AddComponent<BoxCollider>();
  box->SetSize(size);
  box->SetTrigger(trigger);
  return box;
}

void BuildTrafficCar(GameObject& root, const CarShape& shape) {
  root.SetLayer(PhysicsLayers::kTrafficIndex);
  // Raising the boxes by half the height puts their undersides level with the root.
  const float halfHeight = shape.height / 2.f;
  BoxCollider* body = AddBox(root, "Body", Vector3{shape.width, shape.height, shape.length},
                             Vector3{0.f, halfHeight, 0.f}, PhysicsLayers::kTrafficIndex, false);
  const Vector3 proximity{shape.width + 1.f, shape.height, 1.f};
  // Sits flush with the rear end, towards -z: for a length of 7 its centre is at -4 and it covers
  // -4.5 to -3.5. The next box mirrors it at the front.
  BoxCollider* behind = AddBox(root, "ProximityForward", proximity,
                               Vector3{0.f, halfHeight, -shape.length / 2.f - 0.5f},
                               PhysicsLayers::kTrafficIndex, true);
  BoxCollider* ahead = AddBox(root, "ProximityOncoming", proximity,
                              Vector3{0.f, halfHeight, shape.length / 2.f + 0.5f},
                              PhysicsLayers::kTrafficIndex, true);
  // A thin slice at mid-length reaching 2 past each side, on a layer of its own.
  AddBox(root, "OvertakeZone", Vector3{shape.width + 4.f, shape.height, 1.f},
         Vector3{0.f, halfHeight, 0.f}, PhysicsLayers::kOvertakeZoneIndex, true);
  GameObject* visual = GameObject::Create("Visual", &root.GetTransform());
  auto* lights = root.AddComponent<TrafficCarLights>();
  const float front = shape.length / 2.f;
  // Lamps hang under the visual object, so they follow it when it moves relative to the root.
  auto lamp = [&](const char* name, float x, float z) {
    GameObject* object = GameObject::Create(name, &visual->GetTransform());
    object->GetTransform().SetLocalPosition(Vector3{x, 0.7f, z});
    return Ref<GameObject>(object);
  };
  const float side = shape.width / 2.f - 0.2f;
  lights->leftLamps = {lamp("IndicatorFrontLeft", -side, front),
                       lamp("IndicatorRearLeft", -side, -front)};
  lights->rightLamps = {lamp("IndicatorFrontRight", side, front),
                        lamp("IndicatorRearRight", side, -front)};
  lights->glowLamps = {lamp("GlowLeft", -side, front), lamp("GlowRight", side, front)};
  lights->headlightObject = lamp("Headlights", 0.f, front);
  lights->flashObject = lamp("HighBeam", 0.f, front);
  GameObject* horn = GameObject::Create("Horn", &root.GetTransform());
  auto* hornSource = horn->AddComponent<AudioSource>();
  hornSource->SetLoop(true);
  // One horn tone shared by every template.
  static const std::shared_ptr<AudioClip> kHorn = AudioClip::Tone("TrafficHorn", 420.f, 1.f);
  hornSource->SetClip(kHorn);
  auto* car = root.AddComponent<TrafficCar>();
  car->hornSource = hornSource;
  car->lights = lights;
  lights->owner = car;
  car->body = &body->GetTransform();
  car->forwardProximity = &behind->GetGameObject();
  car->oncomingProximity = &ahead->GetGameObject();
  car->visualBody = &visual->GetTransform();
  car->speedLow = shape.speedLow;
  car->speedHigh = shape.speedHigh;
}

}  // namespace

void RegisterTrafficTemplates() {
  for (int index = 0; index < TrafficManager::kTemplateCount; ++index) {
    const CarShape shape = ShapeOf(index);
    // The shape is captured by value because the loop's copy is gone before the function may run.
    Prefabs::Register(Texts::Get(RaceTexts::TrafficTemplateKey(index)),
                      [shape](GameObject& root) { BuildTrafficCar(root, shape); });
  }
}

}  // namespace vex
