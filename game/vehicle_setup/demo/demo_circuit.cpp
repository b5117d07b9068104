/*
 * Lays out a closed loop for AI cars: a pad with barrels, a route of waypoints, two brake zones
 * and an object that bakes the navigation mesh when the scene starts. RoutePoints is the single
 * source of the loop's shape, so the waypoints that Build creates and the places where SpawnCar
 * sets cars have the same indices. Build returns the route's container. SpawnCar places one car
 * behind a waypoint and gives its driver that waypoint as the first goal.
 */
#include "game/vehicle_setup/demo/demo_circuit.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/instantiate.hpp"
#include "engine/core/life_cycle.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/layer_mask.hpp"
#include "engine/physics/navigation/nav_mesh.hpp"
#include "engine/render/primitive_meshes.hpp"
#include "engine/render/shapes.hpp"
#include "game/vehicle/ai/ai.hpp"
#include "game/vehicle/ai/brake_zone.hpp"
#include "game/vehicle/ai/waypoint.hpp"
#include "game/vehicle/core/component_search.hpp"
#include "game/vehicle/core/named_layer.hpp"
#include "game/vehicle/powertrain/other_addons.hpp"
#include "game/vehicle_setup/demo/demo_driver_addons.hpp"
#include "game/vehicle_setup/demo/demo_grounds.hpp"
#include "game/vehicle_setup/settings/driver_view_texts.hpp"

namespace vex {
namespace {

constexpr float kPadWidth = 180.f;
constexpr float kPadLength = 240.f;
constexpr float kBarrelSize = 1.f;
// Waypoints along each straight and inside each bend.
constexpr int kStraightPoints = 4;
// Counts the points strictly inside a bend; its two ends belong to the straights.
constexpr int kBendPoints = 7;
// Each car starts this far behind the waypoint it first drives to.
constexpr float kGridStart = 12.f;

// The navigation mesh is baked once the pad and the barrels are in the physics world, which is
// after the scene's construction.
class CircuitBaker final : public Behaviour {
 public:
  // Set by Build right after the component is added, and read later in Start.
  int layer = -1;

 protected:
  void Start() override {
    NavMeshBuildSettings settings;
    // Paths keep a car's half width and a margin from the barrels.
    settings.agentRadius = 1.5f;
    settings.agentHeight = 1.f;
    // The 1.5 m radius is three cells wide, so the margin round a barrel comes out in whole cells.
    settings.cellSize = 0.5f;
    NavMesh::Get().Build(settings, LayerMask::Of(layer));
  }
};

// Adds a block whose collider and drawn box have the same size, with `centre` as its middle and
// not its base.
GameObject& AddSolid(const std::string& name, const Vector3& centre, const Vector3& size,
                     const Color& colour, int layer) {
  GameObject* object = GameObject::Create(name, centre, Quaternion::Identity());
  auto* box = object->AddComponent<BoxCollider>();
  box->SetSize(size);
  box->SetSharedMaterial(TORV_DemoGrounds::Asphalt());
  AddShape(*object, PrimitiveMeshes::Box(size), SolidMaterial(name, colour));
  // A negative index means there is no such layer, and the object then stays on its default one.
  if (layer >= 0) object->SetLayer(layer);
  return *object;
}

void AddBrakeZone(TORV_AIBrakeZonesContainer& zones, const Vector3& centre) {
  GameObject* object = GameObject::Create("Brake Zone", &zones.GetTransform());
  object->GetTransform().SetPosition(centre);
  auto* box = object->AddComponent<BoxCollider>();
  // A trigger notices the cars without stopping them.
  box->SetTrigger(true);
  box->SetSize({TORV_DemoCircuit::kLaneWidth * 4.f, 4.f, TORV_DemoCircuit::kBrakeZoneLength});
  auto* zone = object->AddComponent<TORV_AIBrakeZone>();
  zone->targetSpeed = TORV_DemoCircuit::kBrakeZoneSpeed;
  zones.brakeZones.emplace_back(zone);
}

}  // namespace

// Gives 22 points in driving order: 4 up the +x straight, 7 round the +z end, 4 down the -x
// straight and 7 round the -z end. The last leads back to the first, so the list needs no repeated
// closing point.
std::vector<Vector3> TORV_DemoCircuit::RoutePoints() {
  std::vector<Vector3> points;
  // Three gaps between four points, so the first and last points fall exactly on the straight's
  // ends.
  const float step = 2.f * kHalfStraight / static_cast<float>(kStraightPoints - 1);
  auto straight = [&](float x, float fromZ, float direction) {
    for (int i = 0; i < kStraightPoints; ++i) {
      points.push_back(kCentre + Vector3{x, 0.f, fromZ + direction * step * static_cast<float>(i)});
    }
  };
  auto bend = [&](float centreZ, float fromAngle) {
    for (int i = 1; i <= kBendPoints; ++i) {
      // Seven points split the half turn into eight steps of 22.5°, from 22.5° to 157.5° past the
      // start angle. The angles 0° and 180° are left out because they would repeat the straights'
      // end points.
      const float angle = fromAngle + std::numbers::pi_v<float> * static_cast<float>(i) /
                                          static_cast<float>(kBendPoints + 1);
      points.push_back(kCentre + Vector3{kHalfWidth * std::cos(angle), 0.f,
                                         centreZ + kHalfWidth * std::sin(angle)});
    }
  };
  straight(kHalfWidth, -kHalfStraight, 1.f);
  bend(kHalfStraight, 0.f);
  straight(-kHalfWidth, kHalfStraight, -1.f);
  bend(-kHalfStraight, std::numbers::pi_v<float>);
  return points;
}

std::array<Vector3, 4> TORV_DemoCircuit::BarrelPlaces() {
  // Half the barrel's size, so that it stands on the pad, whose top is at kCentre's height.
  const float y = kBarrelSize / 2.f;
  const float off = kBarrelOffset;
  // In driving order, a car meets a barrel on the outer side of the lane and then one on the inner
  // side, on both straights.
  return {kCentre + Vector3{kHalfWidth + off, y, -10.f},
          kCentre + Vector3{kHalfWidth - off, y, 30.f},
          kCentre + Vector3{-kHalfWidth - off, y, 10.f},
          kCentre + Vector3{-kHalfWidth + off, y, -30.f}};
}

TORV_AIWaypointsContainer& TORV_DemoCircuit::Build() {
  LifeCycle::ConstructionScope building;
  TORV_DemoDriverAddons::RegisterAICar();
  const int layer = TORV_NamedLayer::Index(VehicleTexts::kDemoCircuitLayer);
  // Centred half its thickness down, so the top surface lies level with the route.
  AddSolid("AI Circuit", kCentre + Vector3{0.f, -0.5f, 0.f}, {kPadWidth, 1.f, kPadLength},
           {0.24f, 0.24f, 0.27f, 1.f}, layer);
  for (const Vector3& place : BarrelPlaces()) {
    AddSolid("Barrel", place, Vector3::One() * kBarrelSize, {0.85f, 0.35f, 0.1f, 1.f}, layer);
  }

  GameObject* route = GameObject::Create("AI Route");
  const std::vector<Vector3> points = RoutePoints();
  for (std::size_t i = 0; i < points.size(); ++i) {
    GameObject* point = GameObject::Create("Waypoint " + std::to_string(i), &route->GetTransform());
    point->GetTransform().SetPosition(points[i]);
    // The list repeats in blocks of 11, four straight points and then seven bend points: 0 to 3
    // and 11 to 14 get the straight's speed, the others the bend's. This relies on the order in
    // RoutePoints.
    const bool onStraight = i % (kStraightPoints + kBendPoints) < kStraightPoints;
    point->AddComponent<TORV_Waypoint>()->targetSpeed = onStraight ? kStraightSpeed : kBendSpeed;
  }
  // Added after its children, so that it collects them however it is built.
  auto* container = route->AddComponent<TORV_AIWaypointsContainer>();

  auto* zones = GameObject::Create("AI Brake Zones")->AddComponent<TORV_AIBrakeZonesContainer>();
  // Each ends a little into its bend.
  const float zoneCentre = kHalfStraight + 5.f - kBrakeZoneLength / 2.f;
  AddBrakeZone(*zones, kCentre + Vector3{kHalfWidth, 0.f, zoneCentre});
  // The -x straight is driven towards -z, so its zone is mirrored to that end.
  AddBrakeZone(*zones, kCentre + Vector3{-kHalfWidth, 0.f, -zoneCentre});

  GameObject::Create("AI Circuit Navigation")->AddComponent<CircuitBaker>()->layer = layer;
  return *container;
}

// `place` counts from 0 and `of` is the number of cars sharing the loop. The car's prefab is
// registered here too, so that it can be instantiated by name without Build having run.
TORV_AI& TORV_DemoCircuit::SpawnCar(int place, int of) {
  TORV_DemoDriverAddons::RegisterAICar();
  // The cars start spread evenly round the loop, each behind the waypoint it first drives to.
  const std::vector<Vector3> points = RoutePoints();
  const int count = static_cast<int>(points.size());
  // Multiplies before dividing to keep the spread even: with 4 cars on 22 points, places 0 to 3
  // start at waypoints 0, 5, 11 and 16. A zero `of` counts as 1, and the remainder wraps places
  // beyond the last.
  const int first = (place * count / std::max(of, 1)) % count;
  const Vector3 goal = points[static_cast<std::size_t>(first)];
  // The waypoint before the goal; adding `count` first keeps waypoint 0 from giving -1 and yields
  // 21 instead.
  const Vector3 from = points[static_cast<std::size_t>((first + count - 1) % count)];
  const Vector3 heading = (goal - from).Normalized();
  // Set back along the line from the previous waypoint, so the car already faces its goal, and
  // raised 0.6 m so that it settles onto the pad.
  const Vector3 start = goal - heading * kGridStart + Vector3{0.f, 0.6f, 0.f};
  GameObject* car =
      Instantiate(TORV_DemoDriverAddons::kAICarName, start, Quaternion::LookRotation(heading));
  car->SetName("AI Car " + std::to_string(place + 1));
  auto* addons = TORV_ComponentSearch::FindInDirectChildren<TORV_OtherAddons>(car->GetTransform());
  TORV_AI& driver = *addons->GetAI();
  driver.waypointReachDistance = kReachDistance;
  // Has to match the goal used for the start position, or the car would set off towards a
  // different waypoint.
  driver.waypointIndex = first;
  return driver;
}

}  // namespace vex
