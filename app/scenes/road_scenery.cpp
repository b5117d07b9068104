#include "app/scenes/road_scenery.hpp"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "app/scenes/driving_presentation.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/instantiate.hpp"
#include "engine/core/text_table.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/layer_mask.hpp"
#include "engine/render/cubemap.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/primitive_meshes.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/shapes.hpp"
#include "game/race/common/physics_layers.hpp"
#include "game/race/common/race_texts.hpp"
#include "game/race/presentation/car_lighting.hpp"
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

// The drawn look of a road set, shared by every segment and marker: the road, the ground beside
// it (its grass or sand as the morning and the evening colour it), the roadside things that tell
// the environments apart, and the street lamps, whose heads glow and light the road by night.
struct RoadLook {
  std::shared_ptr<Material> asphalt;
  std::shared_ptr<Material> line = SolidMaterial("RoadLine", {0.92f, 0.92f, 0.88f, 1.f});
  std::shared_ptr<Material> verge;
  std::shared_ptr<Material> vergeEvening;
  std::shared_ptr<Material> concrete = SolidMaterial("Concrete", {0.45f, 0.44f, 0.42f, 1.f});
  std::shared_ptr<Material> lampHead;
  std::vector<std::shared_ptr<Material>> propLooks;  // one per prop group
  char letter = 0;
  bool night = false;

  RoadLook(char set, bool atNight) : letter(set), night(atNight) {
    struct Ground {
      Color asphalt, day, evening;
    };
    // A: the city's pavements; B: the countryside's grass; C: the desert's sand; D: snow.
    const Ground ground =
        set == 'A'
            ? Ground{{0.2f, 0.2f, 0.22f, 1}, {0.46f, 0.46f, 0.47f, 1}, {0.5f, 0.44f, 0.4f, 1}}
        : set == 'C'
            ? Ground{{0.27f, 0.25f, 0.23f, 1}, {0.78f, 0.64f, 0.4f, 1}, {0.8f, 0.55f, 0.35f, 1}}
        : set == 'D'
            ? Ground{{0.22f, 0.23f, 0.26f, 1}, {0.9f, 0.92f, 0.95f, 1}, {0.9f, 0.8f, 0.78f, 1}}
            : Ground{{0.18f, 0.18f, 0.2f, 1}, {0.3f, 0.52f, 0.2f, 1}, {0.42f, 0.42f, 0.2f, 1}};
    asphalt = SolidMaterial("Asphalt", ground.asphalt);
    verge = SolidMaterial("Verge", ground.day);
    vergeEvening = SolidMaterial("VergeEvening", ground.evening);
    lampHead = SolidMaterial("StreetLamp", {1.f, 0.93f, 0.75f, 1.f});
    if (night) lampHead->SetColor("_EmissionColor", {1.f, 0.85f, 0.55f, 1.f});
    if (set == 'A') {
      propLooks = {SolidMaterial("Building", {0.55f, 0.52f, 0.5f, 1}),
                   SolidMaterial("BuildingDark", {0.3f, 0.33f, 0.38f, 1}),
                   SolidMaterial("Windows", {0.2f, 0.24f, 0.3f, 1})};
      if (night) propLooks[2]->SetColor("_EmissionColor", {0.55f, 0.45f, 0.25f, 1});
    } else if (set == 'C') {
      propLooks = {SolidMaterial("Rock", {0.6f, 0.36f, 0.24f, 1}),
                   SolidMaterial("Cactus", {0.3f, 0.45f, 0.22f, 1})};
    } else {
      propLooks = {SolidMaterial("Trunk", {0.36f, 0.25f, 0.16f, 1}),
                   SolidMaterial("Leaves", set == 'D' ? Color{0.2f, 0.32f, 0.26f, 1}
                                                      : Color{0.16f, 0.38f, 0.14f, 1})};
    }
  }
};

MeshRenderer& AddPiece(GameObject& parent, const char* name, std::shared_ptr<Mesh> mesh,
                       std::shared_ptr<Material> material, const Vector3& at) {
  GameObject* piece = GameObject::Create(name, &parent.GetTransform());
  piece->GetTransform().SetLocalPosition(at);
  return AddShape(*piece, std::move(mesh), std::move(material));
}

// A few numbers that look scattered but are the same for every run: where along a segment and
// how far out each roadside thing stands.
float Scatter(int kind, int i, int salt) {
  const unsigned h = static_cast<unsigned>(kind * 7919 + i * 104729 + salt * 1299709) * 2654435761u;
  return static_cast<float>(h >> 8) / static_cast<float>(1u << 24);
}

// The roadside things of a segment, in one renderer with one sub-mesh per material: the city's
// blocks with their window bands, the desert's rocks and cacti, the trees of the countryside.
void AddProps(GameObject& segment, float length, int kind, const RoadLook& look) {
  std::vector<std::vector<PlacedMesh>> groups(look.propLooks.size());
  const int count = static_cast<int>(length / 24.f);
  for (int i = 0; i < count; ++i) {
    const float side = i % 2 == 0 ? -1.f : 1.f;
    const float z = -length / 2.f + (static_cast<float>(i) + 0.3f + 0.4f * Scatter(kind, i, 1)) *
                                        (length / static_cast<float>(count));
    if (look.letter == 'A') {
      const float width = 10.f + 8.f * Scatter(kind, i, 2);
      const float height = 10.f + 26.f * Scatter(kind, i, 3);
      const float x = side * (kRoadWidth / 2.f + 6.f + width / 2.f);
      groups[static_cast<std::size_t>(i % 2)].push_back(
          {PrimitiveMeshes::Box({width, height, 16.f}), {x, height / 2.f, z}});
      for (float y = 3.f; y < height - 2.f; y += 4.f) {
        groups[2].push_back({PrimitiveMeshes::Box({width + 0.1f, 1.2f, 14.f}), {x, y, z}});
      }
    } else if (look.letter == 'C') {
      const float x = side * (kRoadWidth / 2.f + 5.f + 20.f * Scatter(kind, i, 2));
      const float size = 1.f + 2.5f * Scatter(kind, i, 3);
      groups[0].push_back({PrimitiveMeshes::Sphere(size, 7, 4), {x, size * 0.3f, z}});
      const float cactus = 2.f + 2.f * Scatter(kind, i, 4);
      groups[1].push_back(
          {PrimitiveMeshes::Cylinder(0.35f, cactus, 8), {x + side * 6.f, cactus / 2.f, z + 5.f}});
      groups[1].push_back(
          {PrimitiveMeshes::Cylinder(0.25f, 1.2f, 8), {x + side * 6.7f, cactus * 0.6f, z + 5.f}});
    } else {
      for (int tree = 0; tree < 2; ++tree) {
        const float x = side * (kRoadWidth / 2.f + 4.f + 24.f * Scatter(kind, i * 2 + tree, 2));
        const float height = 3.f + 3.f * Scatter(kind, i * 2 + tree, 3);
        const float at = z + 8.f * static_cast<float>(tree);
        groups[0].push_back({PrimitiveMeshes::Cylinder(0.3f, height, 6), {x, height / 2.f, at}});
        groups[1].push_back(
            {PrimitiveMeshes::Sphere(1.4f + height * 0.25f, 8, 5), {x, height + 0.6f, at}});
      }
    }
  }
  std::vector<PlacedMesh> merged;
  std::vector<std::shared_ptr<Material>> materials;
  for (std::size_t g = 0; g < groups.size(); ++g) {
    if (groups[g].empty()) continue;
    merged.push_back({CombineShapes(groups[g], true), Vector3::Zero()});
    materials.push_back(look.propLooks[g]);
  }
  if (merged.empty()) return;
  AddPiece(segment, "Roadside", CombineShapes(merged, false), materials.front(), Vector3::Zero())
      .SetSharedMaterials(std::move(materials));
}

// Street lamps along both edges: a post with an arm over the road and a lamp head, one renderer
// for all. By night each head glows and lights the road beneath it.
void AddStreetLamps(GameObject& segment, float length, const RoadLook& look) {
  constexpr float kSpacing = 48.f;
  constexpr float kPostHeight = 8.f;
  const int perSide = std::max(1, static_cast<int>(length / kSpacing));
  std::vector<PlacedMesh> posts;
  std::vector<PlacedMesh> heads;
  std::vector<Vector3> lamps;
  for (int i = 0; i < perSide; ++i) {
    for (const float side : {-1.f, 1.f}) {
      // The two sides take turns, so the light falls evenly along the road.
      const float z =
          -length / 2.f + kSpacing * (static_cast<float>(i) + (side < 0 ? 0.25f : 0.75f));
      const float x = side * (kRoadWidth / 2.f + 0.8f);
      posts.push_back(
          {PrimitiveMeshes::Box({0.25f, kPostHeight, 0.25f}), {x, kPostHeight / 2.f, z}});
      posts.push_back(
          {PrimitiveMeshes::Box({2.2f, 0.15f, 0.2f}), {x - side * 1.f, kPostHeight - 0.1f, z}});
      heads.push_back(
          {PrimitiveMeshes::Box({0.9f, 0.2f, 0.5f}), {x - side * 1.9f, kPostHeight - 0.3f, z}});
      lamps.push_back({x - side * 1.9f, kPostHeight - 0.6f, z});
    }
  }
  const PlacedMesh parts[] = {{CombineShapes(posts, true), Vector3::Zero()},
                              {CombineShapes(heads, true), Vector3::Zero()}};
  AddPiece(segment, "StreetLamps", CombineShapes(parts, false), look.concrete, Vector3::Zero())
      .SetSharedMaterials({look.concrete, look.lampHead});
  if (!look.night) return;
  for (const Vector3& at : lamps) {
    GameObject* lamp = GameObject::Create("StreetLight", &segment.GetTransform());
    lamp->GetTransform().SetLocalPosition(at);
    auto* light = lamp->AddComponent<Light>();
    light->SetType(LightType::Point);
    light->SetColor({1.f, 0.82f, 0.55f, 1.f});
    light->SetIntensity(1.6f);
    light->SetRange(22.f);
  }
}

// The segment's surface (asphalt and painted lines), its verges and, for an underpass, its roof
// and walls, then what stands beside it.
void AddRoadLook(GameObject& segment, float length, int kind, bool underpass,
                 const RoadLook& look) {
  std::vector<PlacedMesh> surface{{PrimitiveMeshes::Box({kRoadWidth, kSurfaceDepth, length}),
                                   {0.f, -kSurfaceDepth / 2.f, 0.f}}};
  const std::shared_ptr<const Mesh> line = PrimitiveMeshes::Box({kLineWidth, 0.02f, length});
  std::vector<PlacedMesh> lines;
  for (float x : kLineXs) lines.push_back({line, {x, 0.01f, 0.f}});
  surface.push_back({CombineShapes(lines, true), Vector3::Zero()});
  AddPiece(segment, kRoadSurfaceName, CombineShapes(surface, false), look.asphalt, Vector3::Zero())
      .SetSharedMaterials({look.asphalt, look.line});
  const std::shared_ptr<const Mesh> verge = PrimitiveMeshes::Plane({kVergeWidth, length}, 4);
  const float vergeX = (kRoadWidth + kVergeWidth) / 2.f;
  const PlacedMesh verges[] = {{verge, {-vergeX, -0.05f, 0.f}}, {verge, {vergeX, -0.05f, 0.f}}};
  AddPiece(segment, kRoadVergesName, CombineShapes(verges, true), look.verge, Vector3::Zero());
  DressVergesForTimeOfDay(segment, look.verge, look.vergeEvening);
  AddProps(segment, length, kind, look);
  if (!underpass) {
    AddStreetLamps(segment, length, look);
    return;
  }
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

// The stretch of road a car's reflections come from: a slab above the segment on the layer the
// cars' lighting probes upward for. It takes part in no contact, only in the probe's rays.
void AddReflectionZone(GameObject& segment, float length, const std::shared_ptr<Cubemap>& sky) {
  GameObject* zone = GameObject::Create("ReflectionZone", &segment.GetTransform());
  zone->SetActive(false);
  zone->GetTransform().SetLocalPosition(Vector3{0.f, 12.f, 0.f});
  zone->SetLayer(PhysicsLayers::kReflectionProbeIndex);
  auto* slab = zone->AddComponent<BoxCollider>();
  slab->SetSize(Vector3{kRoadWidth * 3.f, 1.f, length});
  slab->SetExcludeLayers(~0u);
  zone->AddComponent<ReflectionZone>()->defaultCubemap = sky;
  zone->SetActive(true);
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

void BuildRoadScenery(const RoadSet& set, bool night) {
  const float length = SegmentLengthOf(set);
  const RoadLook look(set.letter, night);
  // What the cars' paint mirrors: the open sky, or the dark of an underpass.
  const auto sky = std::make_shared<Cubemap>("Road/Sky", 64);
  const auto tunnel = std::make_shared<Cubemap>("Road/Underpass", 64);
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
    AddRoadLook(*object, length, kind, underpass, look);
    AddReflectionZone(*object, length, underpass ? tunnel : sky);
  }
  RegisterMarker(RaceTexts::kIntermediateMarker, {1.f, 0.75f, 0.1f, 1.f}, look.concrete);
  RegisterMarker(RaceTexts::kFinalMarker, {0.9f, 0.15f, 0.12f, 1.f}, look.concrete);
}

}  // namespace vex
