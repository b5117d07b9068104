/*
 * Turns a template index into a traffic car: its size and speed range follow from the index, and a
 * builder assembles colliders, trigger boxes, drawn body, lamps and horn under a given root
 * object. Registration runs first and only stores one builder per index with the template
 * registry, all of them holding the same set of materials. A builder then creates the objects and,
 * near its end, hands them to the driving and lights components, which refer to each other.
 * Colliders hang directly on the root and everything drawn hangs on a separate visual child, so
 * the look can lean without moving the physics.
 */
#include "game/prefabs/traffic_templates.hpp"

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/instantiate.hpp"
#include "engine/core/text_table.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/material.hpp"
#include "engine/render/primitive_meshes.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/shapes.hpp"
#include "game/race/common/physics_layers.hpp"
#include "game/race/common/race_texts.hpp"
#include "game/race/traffic/traffic_car.hpp"
#include "game/race/traffic/traffic_car_lights.hpp"
#include "game/race/traffic/traffic_manager.hpp"

namespace vex {
namespace {

// Sizes and speed bounds from which all other measures of a template are derived. The root's
// origin lies on the ground under the car's middle, with +z towards the nose.
struct CarShape {
  float width, height, length, speedLow, speedHigh;
};

// Cars, vans and lorries: the first five templates are the rarer big ones.
CarShape ShapeOf(int index) {
  // Lengths run from 7 for index 0 to 11 for index 4.
  if (index < 5) return {2.4f, 3.2f, 7.f + index, 14.f, 24.f};
  // The three sizes cycle with periods 4, 3 and 5, so a combination returns only after 60 indices.
  // Index 7 gives width 2.1, height 1.5 and length 4.6.
  return {1.8f + 0.1f * (index % 4), 1.4f + 0.1f * (index % 3), 4.2f + 0.2f * (index % 5), 18.f,
          30.f};
}

// The drawn look shared by the traffic: body paints, glass, tyres and lamps.
struct TrafficLook {
  std::vector<std::shared_ptr<Material>> paints;
  std::shared_ptr<Material> glass = SolidMaterial("TrafficGlass", {0.1f, 0.12f, 0.16f, 1.f});
  std::shared_ptr<Material> tyre = SolidMaterial("TrafficTyre", {0.06f, 0.06f, 0.06f, 1.f});
  std::shared_ptr<Material> indicator = Lamp("TrafficIndicator", {1.f, 0.55f, 0.05f, 1.f});
  std::shared_ptr<Material> glow = Lamp("TrafficGlow", {0.9f, 0.1f, 0.08f, 1.f});
  std::shared_ptr<Material> headlight = Lamp("TrafficHeadlight", {1.f, 0.97f, 0.85f, 1.f});
  std::shared_ptr<Material> highBeam = Lamp("TrafficHighBeam", {0.85f, 0.92f, 1.f, 1.f});

  TrafficLook() {
    static constexpr Color kPaints[] = {{0.75f, 0.1f, 0.1f, 1.f},   {0.1f, 0.3f, 0.7f, 1.f},
                                        {0.85f, 0.85f, 0.85f, 1.f}, {0.15f, 0.15f, 0.15f, 1.f},
                                        {0.9f, 0.7f, 0.1f, 1.f},    {0.2f, 0.5f, 0.3f, 1.f},
                                        {0.55f, 0.55f, 0.6f, 1.f}};
    for (const Color& paint : kPaints) paints.push_back(SolidMaterial("TrafficPaint", paint));
  }

  // The colour is set as emission too, so a lamp does not depend on scene light for its
  // brightness.
  static std::shared_ptr<Material> Lamp(std::string name, const Color& color) {
    auto material = SolidMaterial(std::move(name), color);
    material->SetColor("_EmissionColor", color);
    return material;
  }
};

// Returns the renderer so that a caller can replace the single material with a list.
MeshRenderer& AddPiece(GameObject& parent, const char* name, std::shared_ptr<Mesh> mesh,
                       std::shared_ptr<Material> material, const Vector3& at) {
  GameObject* piece = GameObject::Create(name, &parent.GetTransform());
  piece->GetTransform().SetLocalPosition(at);
  return AddShape(*piece, std::move(mesh), std::move(material));
}

// The body's lower box with the cabin on it, and the four wheels: two renderers under the visual
// root that sways.
void AddBodyLook(GameObject& visual, const CarShape& shape, int index, const TrafficLook& look) {
  const float wheelRadius = index < 5 ? 0.5f : 0.33f;
  // The lower box starts half a wheel radius above the ground and its top lies at a fixed share of
  // the height. For a car 1.5 high with 0.33 wheels it is 0.585 tall, from 0.165 up to 0.75, and
  // the cabin fills the remaining 0.75.
  const float lowerHeight = shape.height * (index < 5 ? 0.75f : 0.5f) - wheelRadius * 0.5f;
  const float lowerY = wheelRadius * 0.5f + lowerHeight / 2.f;
  // Paints repeat by index: with seven of them, index 7 has the first one again.
  const auto& paint = look.paints[static_cast<std::size_t>(index) % look.paints.size()];
  const float cabinHeight = shape.height - wheelRadius * 0.5f - lowerHeight;
  // Lorries and vans carry the cabin at the front; cars in the middle.
  const float cabinLength = index < 5 ? 2.f : shape.length * 0.5f;
  // A big vehicle's cabin ends flush with the nose: at length 7 its centre is at 2.5, spanning 1.5
  // to 3.5.
  const float cabinZ = index < 5 ? shape.length / 2.f - cabinLength / 2.f : -0.2f;
  const PlacedMesh body[] = {
      {PrimitiveMeshes::Box({shape.width, lowerHeight, shape.length}), {0.f, lowerY, 0.f}},
      {PrimitiveMeshes::Box({shape.width * 0.9f, cabinHeight, cabinLength}),
       {0.f, shape.height - cabinHeight / 2.f, cabinZ}}};
  // The material order matches the order of the parts above: paint for the lower box, glass for
  // the cabin.
  AddPiece(visual, "Shell", CombineShapes(body, false), paint, Vector3::Zero())
      .SetSharedMaterials({paint, look.glass});
  const std::shared_ptr<const Mesh> wheel = PrimitiveMeshes::Wheel(wheelRadius, 0.25f);
  const float wheelX = shape.width / 2.f - 0.12f;
  // Leaves 0.4 between the tyre's edge and the end of the body; length 7 with 0.5 wheels puts the
  // axles at 2.6 and -2.6.
  const float wheelZ = shape.length / 2.f - wheelRadius - 0.4f;
  std::vector<PlacedMesh> wheels;
  for (float x : {-wheelX, wheelX})
    for (float z : {-wheelZ, wheelZ}) wheels.push_back({wheel, {x, wheelRadius, z}});
  AddPiece(visual, "Wheels", CombineShapes(wheels, true), look.tyre, Vector3::Zero());
}

// Each box gets an object of its own, because a layer belongs to an object and the boxes of one
// car differ in layer.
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

void BuildTrafficCar(GameObject& root, const CarShape& shape, int index, const TrafficLook& look) {
  root.SetLayer(PhysicsLayers::kTrafficIndex);
  const float halfHeight = shape.height / 2.f;
  BoxCollider* body = AddBox(root, "Body", Vector3{shape.width, shape.height, shape.length},
                             Vector3{0.f, halfHeight, 0.f}, PhysicsLayers::kTrafficIndex, false);
  // Half a unit wider than the car on each side and 1 deep, so the 0.5 offsets below set each box
  // flush against the body's end. Traffic going the same way closes in on the rear box, oncoming
  // traffic on the front one.
  const Vector3 proximity{shape.width + 1.f, shape.height, 1.f};
  BoxCollider* behind = AddBox(root, "ProximityForward", proximity,
                               Vector3{0.f, halfHeight, -shape.length / 2.f - 0.5f},
                               PhysicsLayers::kTrafficIndex, true);
  BoxCollider* ahead = AddBox(root, "ProximityOncoming", proximity,
                              Vector3{0.f, halfHeight, shape.length / 2.f + 0.5f},
                              PhysicsLayers::kTrafficIndex, true);
  // A slice 1 long across the car's middle, reaching 2 past each side.
  AddBox(root, "OvertakeZone", Vector3{shape.width + 4.f, shape.height, 1.f},
         Vector3{0.f, halfHeight, 0.f}, PhysicsLayers::kOvertakeZoneIndex, true);
  // Lamps are parented here as well, so they stay on the body when it sways.
  GameObject* visual = GameObject::Create("Visual", &root.GetTransform());
  AddBodyLook(*visual, shape, index, look);
  auto* lights = root.AddComponent<TrafficCarLights>();
  const float front = shape.length / 2.f;
  const auto lampMesh = PrimitiveMeshes::Box({0.3f, 0.15f, 0.06f});
  const auto beamMesh = PrimitiveMeshes::Box({shape.width - 0.5f, 0.12f, 0.06f});
  auto lamp = [&](const char* name, float x, float z, const std::shared_ptr<Mesh>& mesh,
                  const std::shared_ptr<Material>& material) {
    GameObject* object = GameObject::Create(name, &visual->GetTransform());
    object->GetTransform().SetLocalPosition(Vector3{x, 0.7f, z});
    AddShape(*object, mesh, material);
    return Ref<GameObject>(object);
  };
  const float side = shape.width / 2.f - 0.2f;
  // Lamps are 0.06 deep, so an offset of 0.03 rests their back face on the body.
  const float rear = -front - 0.03f;
  const float nose = front + 0.03f;
  lights->leftLamps = {lamp("IndicatorFrontLeft", -side, nose, lampMesh, look.indicator),
                       lamp("IndicatorRearLeft", -side, rear, lampMesh, look.indicator)};
  lights->rightLamps = {lamp("IndicatorFrontRight", side, nose, lampMesh, look.indicator),
                        lamp("IndicatorRearRight", side, rear, lampMesh, look.indicator)};
  lights->glowLamps = {lamp("GlowLeft", -side, rear, lampMesh, look.glow),
                       lamp("GlowRight", side, rear, lampMesh, look.glow)};
  lights->headlightObject = lamp("Headlights", 0.f, nose, beamMesh, look.headlight);
  // Set 0.02 further out than the headlights, whose mesh it shares, so that their front faces do
  // not coincide and flicker when both are shown.
  lights->flashObject = lamp("HighBeam", 0.f, nose + 0.02f, beamMesh, look.highBeam);
  GameObject* horn = GameObject::Create("Horn", &root.GetTransform());
  auto* hornSource = horn->AddComponent<AudioSource>();
  hornSource->SetLoop(true);
  // One horn tone shared by every template.
  static const std::shared_ptr<AudioClip> kHorn = AudioClip::Tone("TrafficHorn", 420.f, 1.f);
  hornSource->SetClip(kHorn);
  // Added once the parts it refers to exist; the lights get their owner only now, since each of
  // the two components points at the other.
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

// Names are looked up here rather than in the builders, so the text table has to be filled before
// this call. The builders capture shape and index by value and share ownership of the materials,
// so they remain usable after this function returns.
void RegisterTrafficTemplates() {
  auto look = std::make_shared<const TrafficLook>();
  for (int index = 0; index < TrafficManager::kTemplateCount; ++index) {
    const CarShape shape = ShapeOf(index);
    Prefabs::Register(
        Texts::Get(RaceTexts::TrafficTemplateKey(index)),
        [shape, index, look](GameObject& root) { BuildTrafficCar(root, shape, index, *look); });
  }
}

}  // namespace vex
