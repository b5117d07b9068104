#include "app/scenes/road_scenery.hpp"

#include "app/scenes/driving_presentation.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/instantiate.hpp"
#include "engine/core/text_table.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/layer_mask.hpp"
#include "game/race/common/physics_layers.hpp"
#include "game/race/common/race_texts.hpp"
#include "game/race/road/road_segment.hpp"
#include "game/race/traffic/light_switch_zone.hpp"

namespace vex {
namespace {

constexpr float kRoadWidth = 15.f;
constexpr float kSurfaceDepth = 0.2f;

void RegisterMarker(std::string_view nameKey) {
  Prefabs::Register(Texts::Get(nameKey), [](GameObject& root) {
    auto* gate = root.AddComponent<BoxCollider>();
    gate->SetTrigger(true);
    gate->SetExcludeLayers(LayerMask::kEverything);  // a marker is for show: it touches nothing
    gate->SetSize(Vector3{kRoadWidth, 4.f, 0.5f});
    gate->SetCenter(Vector3{0.f, 2.f, 0.f});
    root.SetLayer(LayerMask::kIgnoreRaycastLayer);
  });
}

void AddLightSwitch(GameObject& segment, float z, bool entry) {
  GameObject* zone =
      GameObject::Create(entry ? "UnderpassEntry" : "UnderpassExit", &segment.GetTransform());
  zone->GetTransform().SetLocalPosition(Vector3{0.f, 3.f, z});
  // Rays pass through trigger volumes: the cars must not take them for obstacles.
  zone->SetLayer(LayerMask::kIgnoreRaycastLayer);
  auto* volume = zone->AddComponent<BoxCollider>();
  volume->SetSize(Vector3{kRoadWidth, 6.f, 1.f});
  volume->SetTrigger(true);
  // The zone only listens for cars: it skips the contact tests with the road it lies on.
  volume->SetExcludeLayers(
      ~(LayerMask::Of(PhysicsLayers::kTrafficIndex) | LayerMask::Of(PhysicsLayers::kPlayerIndex)));
  auto* lights = zone->AddComponent<LightSwitchZone>();
  lights->lightsOnInside = entry;
  lights->darkenSky = entry;
  lights->brightenSky = !entry;
}

}  // namespace

float SegmentLengthOf(const RoadSet& set) {
  switch (set.letter) {
    case 'A':
      return 96.f;
    case 'B':
    case 'C':
      return 144.f;
    default:
      return 61.85915f;
  }
}

void BuildRoadScenery(const RoadSet& set) {
  const float length = SegmentLengthOf(set);
  for (int kind = 0; kind < set.kindCount; ++kind) {
    GameObject* object = GameObject::Create(Texts::Get(RaceTexts::RoadKindKey(set.letter, kind)));
    GameObject* surface = GameObject::Create("Surface", &object->GetTransform());
    surface->SetLayer(PhysicsLayers::kRoadIndex);
    auto* collider = surface->AddComponent<BoxCollider>();
    collider->SetSize(Vector3{kRoadWidth, kSurfaceDepth, length});
    collider->SetCenter(Vector3{0.f, -kSurfaceDepth / 2.f, 0.f});
    auto* segment = object->AddComponent<RoadSegment>();
    segment->length = length;
    segment->roadCollider = collider;
    AddGrassVerges(*object, length, kRoadWidth);
    // Every fourth kind is an underpass: its lights come on at the entry and go off at the exit.
    if (kind % 4 == 3) {
      AddLightSwitch(*object, -length / 2.f, true);
      AddLightSwitch(*object, length / 2.f - 1.f, false);
    }
  }
  RegisterMarker(RaceTexts::kIntermediateMarker);
  RegisterMarker(RaceTexts::kFinalMarker);
}

}  // namespace vex
