#include "app/scenes/road_scenery.hpp"

#include <memory>
#include <utility>
#include <vector>

#include "app/scenes/driving_presentation.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/instantiate.hpp"
#include "engine/core/text_table.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/layer_mask.hpp"
#include "engine/render/material.hpp"
#include "engine/render/primitive_meshes.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/shapes.hpp"
#include "game/race/common/physics_layers.hpp"
#include "game/race/common/race_texts.hpp"
#include "game/race/road/road_segment.hpp"
#include "game/race/traffic/light_switch_zone.hpp"

namespace vex {
namespace {

constexpr float kRoadWidth = 15.f;
constexpr float kSurfaceDepth = 0.2f;
constexpr float kVergeWidth = 40.f;
constexpr float kGateHeight = 5.f;
// The painted lines: the road's two edges and the three lane dividers.
constexpr float kLineXs[] = {-7.1f, -3.3f, 0.f, 3.3f, 7.1f};
constexpr float kLineWidth = 0.15f;

// The drawn look of the road, shared by every segment and marker of a road set.
struct RoadLook {
  std::shared_ptr<Material> asphalt = SolidMaterial("Asphalt", {0.18f, 0.18f, 0.2f, 1.f});
  std::shared_ptr<Material> line = SolidMaterial("RoadLine", {0.92f, 0.92f, 0.88f, 1.f});
  std::shared_ptr<Material> verge = SolidMaterial("Verge", {0.22f, 0.42f, 0.18f, 1.f});
  std::shared_ptr<Material> concrete = SolidMaterial("Concrete", {0.45f, 0.44f, 0.42f, 1.f});
};

MeshRenderer& AddPiece(GameObject& parent, const char* name, std::shared_ptr<Mesh> mesh,
                       std::shared_ptr<Material> material, const Vector3& at) {
  GameObject* piece = GameObject::Create(name, &parent.GetTransform());
  piece->GetTransform().SetLocalPosition(at);
  return AddShape(*piece, std::move(mesh), std::move(material));
}

// The segment's surface (asphalt and painted lines), its verges and, for an underpass, its roof
// and walls: three renderers, however many pieces each has.
void AddRoadLook(GameObject& segment, float length, bool underpass, const RoadLook& look) {
  std::vector<PlacedMesh> surface{{PrimitiveMeshes::Box({kRoadWidth, kSurfaceDepth, length}),
                                   {0.f, -kSurfaceDepth / 2.f, 0.f}}};
  std::vector<std::shared_ptr<Material>> surfaceLooks{look.asphalt};
  const std::shared_ptr<const Mesh> line = PrimitiveMeshes::Box({kLineWidth, 0.02f, length});
  for (float x : kLineXs) {
    surface.push_back({line, {x, 0.01f, 0.f}});
    surfaceLooks.push_back(look.line);
  }
  AddPiece(segment, "Surface", CombineShapes(surface, false), look.asphalt, Vector3::Zero())
      .SetSharedMaterials(std::move(surfaceLooks));
  const std::shared_ptr<const Mesh> verge = PrimitiveMeshes::Plane({kVergeWidth, length}, 4);
  const float vergeX = (kRoadWidth + kVergeWidth) / 2.f;
  const PlacedMesh verges[] = {{verge, {-vergeX, -0.05f, 0.f}}, {verge, {vergeX, -0.05f, 0.f}}};
  AddPiece(segment, kRoadVergesName, CombineShapes(verges, true), look.verge, Vector3::Zero());
  if (!underpass) return;
  const std::shared_ptr<const Mesh> wall = PrimitiveMeshes::Box({0.6f, 6.f, length});
  const float wallX = kRoadWidth / 2.f + 0.7f;
  const PlacedMesh shell[] = {
      {PrimitiveMeshes::Box({kRoadWidth + 2.f, 0.6f, length}), {0.f, 6.3f, 0.f}},
      {wall, {-wallX, 3.f, 0.f}},
      {wall, {wallX, 3.f, 0.f}}};
  AddPiece(segment, "Underpass", CombineShapes(shell, true), look.concrete, Vector3::Zero());
}

// A gate over the road: two posts and a banner in the marker's colour.
void RegisterMarker(std::string_view nameKey, const Color& banner,
                    const std::shared_ptr<Material>& posts) {
  auto bannerMaterial = SolidMaterial("MarkerBanner", banner);
  bannerMaterial->SetColor("_EmissionColor", banner * 0.4f);
  Prefabs::Register(Texts::Get(nameKey), [bannerMaterial, posts](GameObject& root) {
    auto* gate = root.AddComponent<BoxCollider>();
    gate->SetTrigger(true);
    gate->SetExcludeLayers(LayerMask::kEverything);  // a marker is for show: it touches nothing
    gate->SetSize(Vector3{kRoadWidth, 4.f, 0.5f});
    gate->SetCenter(Vector3{0.f, 2.f, 0.f});
    root.SetLayer(LayerMask::kIgnoreRaycastLayer);
    const auto post = PrimitiveMeshes::Box({0.4f, kGateHeight, 0.4f});
    const float postX = kRoadWidth / 2.f + 0.4f;
    AddPiece(root, "PostLeft", post, posts, {-postX, kGateHeight / 2.f, 0.f});
    AddPiece(root, "PostRight", post, posts, {postX, kGateHeight / 2.f, 0.f});
    AddPiece(root, "Banner", PrimitiveMeshes::Box({kRoadWidth + 1.2f, 0.9f, 0.2f}), bannerMaterial,
             {0.f, kGateHeight - 0.45f, 0.f});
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
  const RoadLook look;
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
    // Every fourth kind is an underpass: its lights come on at the entry and go off at the exit.
    const bool underpass = kind % 4 == 3;
    if (underpass) {
      AddLightSwitch(*object, -length / 2.f, true);
      AddLightSwitch(*object, length / 2.f - 1.f, false);
    }
    AddRoadLook(*object, length, underpass, look);
    DressVergesForTimeOfDay(*object);
  }
  RegisterMarker(RaceTexts::kIntermediateMarker, {1.f, 0.75f, 0.1f, 1.f}, look.concrete);
  RegisterMarker(RaceTexts::kFinalMarker, {0.9f, 0.15f, 0.12f, 1.f}, look.concrete);
}

}  // namespace vex
