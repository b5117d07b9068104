/*
 * Lays out a straight road, puts one sounding car on it and runs that car through a timed two-leg
 * script. Registration hands the build function to the scene manager; the build function creates
 * the road, sun, car and camera, then gives the car to a PhysicsCarCourse. From there Update turns
 * the seconds since legStart_ into pedal and steering inputs, and moves `leg` on when a leg's time
 * is up. Both legs use the same inputs, so the second lap repeats the first one's script beside
 * its replay.
 */
#include "app/scenes/physics_car_scene.hpp"

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/text_table.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/primitive_meshes.hpp"
#include "engine/render/shapes.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/time/time.hpp"
#include "game/data/replay/builder/replay_car_builder.hpp"
#include "game/data/replay/ghost_car.hpp"
#include "game/data/replay/replay_recording.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/prefabs/physics_car_prefab.hpp"
#include "game/race/car/car_sound_bank.hpp"
#include "game/race/common/run_tuning.hpp"
#include "game/race/physics_car/car_audio.hpp"
#include "game/race/physics_car/car_physics.hpp"
#include "game/race/presentation/tyre_mark_mesh.hpp"
#include "game/race/presentation/wheel_effects.hpp"

namespace vex {
namespace {

constexpr std::string_view kSceneName = "scene.physicsCarTest";
constexpr float kRoadLength = 800.0f;
constexpr float kRoadHalfWidth = 7.5f;
constexpr int kRoadSurfaceLayer = 23;
constexpr float kStartHeight = 0.6f;
// The length of each leg. It has to outlast the 7 s of throttle in Drive: 12 s leaves 5 s of
// braking.
constexpr float kLapSeconds = 12.0f;
constexpr float kDashLength = 3.0f;
// Measured from dash centre to dash centre, so a 3 m dash leaves a 9 m gap.
constexpr float kDashSpacing = 12.0f;

// The road as it is drawn: asphalt with the dashed lines between its four lanes, on a field.
void AddRoadLook(GameObject& road) {
  const Vector3 size{2.0f * kRoadHalfWidth, 1.0f, kRoadLength};
  AddShape(road, PrimitiveMeshes::Box(size), SolidMaterial("Asphalt", {0.2f, 0.2f, 0.22f, 1.0f}));
  const auto dash = PrimitiveMeshes::Box({0.15f, 0.02f, kDashLength});
  std::vector<PlacedMesh> dashes;
  // One dashed line per pair of neighbouring lanes, halfway between them, hence the start at 1:
  // four lanes give three lines.
  for (std::size_t lane = 1; lane < RunTuning::lanePositions.size(); ++lane) {
    const float x = (RunTuning::lanePositions[lane - 1] + RunTuning::lanePositions[lane]) / 2.0f;
    // z is local to the road, whose origin is its middle: the centres run from -400 to 392, 67
    // dashes a line.
    for (float z = -kRoadLength / 2.0f; z < kRoadLength / 2.0f; z += kDashSpacing) {
      // The road box's top is at local 0.5, so a dash 0.02 thick centred at 0.51 rests on it, from
      // 0.50 to 0.52.
      dashes.push_back({dash, {x, 0.51f, z}});
    }
  }
  GameObject* lines = GameObject::Create("Lane Lines", &road.GetTransform());
  AddShape(*lines, CombineShapes(dashes, true),
           SolidMaterial("Lane Line", {0.9f, 0.9f, 0.85f, 1.0f}));
  GameObject* field = GameObject::Create("Field", &road.GetTransform());
  // 0.05 below the road's top, so the asphalt covers the field where the two overlap.
  field->GetTransform().SetLocalPosition({0.0f, 0.45f, 0.0f});
  AddShape(*field, PrimitiveMeshes::Plane({400.0f, kRoadLength + 200.0f}, 8),
           SolidMaterial("Grass", {0.22f, 0.45f, 0.18f, 1.0f}));
}

// The car's sound sources, with the run car's synthesised clips: the test bench's car is heard.
void EquipSounds(GameObject& carObject) {
  auto* audio = carObject.GetComponent<CarAudio>();
  if (!audio) return;
  GameObject* holder = GameObject::Create("Sounds", &carObject.GetTransform());
  // Every source sits on the one holder, a child of the car, and so travels with it. Engine,
  // rolling, skid and wind sounds loop; shift, throttle lift and impact do not.
  const auto source = [holder](const char* name, const CarSoundBank::Clip& clip, bool loop) {
    return Ref<AudioSource>(AudioSource::CreateOn(*holder, name, clip, loop));
  };
  audio->layerA.source = source("EngineHigh", CarSoundBank::EngineHigh(), true);
  audio->layerB.source = source("EngineLow", CarSoundBank::EngineLow(), true);
  audio->layerC.source = source("EngineThrottle", CarSoundBank::EngineThrottle(), true);
  audio->shift = source("Shift", CarSoundBank::Shift(), false);
  audio->throttleLiftSound = source("ThrottleLift", CarSoundBank::NitroEnd(), false);
  audio->rollingRoad = source("RollingRoad", CarSoundBank::Rolling(), true);
  audio->rollingMarking = source("RollingMarking", CarSoundBank::Rolling(), true);
  audio->rollingGravel = source("RollingGravel", CarSoundBank::Scrape(), true);
  audio->skidMarking = source("SkidMarking", CarSoundBank::Skid(), true);
  audio->skidRoadAndGravel = source("SkidRoad", CarSoundBank::Skid(), true);
  audio->impact = source("Impact", CarSoundBank::Impact(), false);
  audio->wind = source("Wind", CarSoundBank::Wind(), true);
  // Switched on last, once all the sources above are assigned.
  audio->SetAudioEnabled(true);
}

void BuildPhysicsCarTest(Scene& /*scene*/) {
  GroundSurfaces::GetOrCreate();
  TyreMarkMesh::GetOrCreate();
  // A stretch of the run's road: one straight strip along +z, 15 m wide, on the road surface.
  GameObject* road = GameObject::Create("Road", Vector3{0.0f, -0.5f, kRoadLength / 2.0f - 50.0f},
                                        Quaternion::Identity());
  road->SetLayer(kRoadSurfaceLayer);
  road->AddComponent<BoxCollider>()->SetSize({2.0f * kRoadHalfWidth, 1.0f, kRoadLength});
  AddRoadLook(*road);
  GameObject* sun =
      GameObject::Create("Sun", Vector3::Zero(), Quaternion::Euler(50.0f, -30.0f, 0.0f));
  Light* light = sun->AddComponent<Light>();
  light->SetType(LightType::Directional);
  light->SetIntensity(1.0f);

  LevelCatalog& catalog = LevelCatalog::Instance();
  // The player's selection wins; with none, the catalog's first car is taken. With an empty
  // catalog too, the name stays empty and the build call below falls back to "Car".
  const std::string name = catalog.selectedCar.empty() && !catalog.Cars().empty()
                               ? catalog.Cars().front()
                               : catalog.selectedCar;
  GameObject* carObject =
      PhysicsCarPrefab::Build(name.empty() ? std::string("Car") : name,
                              Vector3{RunTuning::lanePositions[3], kStartHeight, 0.0f});
  EquipSounds(*carObject);

  GameObject* camera =
      GameObject::Create("Main Camera", Vector3{0.0f, 4.0f, -10.0f}, Quaternion::Identity());
  camera->SetTag(Camera::kMainCameraTag);
  camera->AddComponent<Camera>();
  camera->GetTransform().SetParent(&carObject->GetTransform(), true);

  auto* course = GameObject::Create("Physics Car Course")->AddComponent<PhysicsCarCourse>();
  // Has to be set before the course's Start runs: Begin starts the recorder through this
  // reference, and skips it when there is no car.
  course->car = Ref<CarPhysics>(carObject->GetComponent<CarPhysics>());
  // A test bench of the car: its workings are on screen.
  course->car->showDebugOverlay = true;
}

}  // namespace

void PhysicsCarCourse::Start() {
  Begin();
}

void PhysicsCarCourse::Update() {
  CarPhysics* c = car.Get();
  if (!c || leg == Leg::Done) return;
  const float t = Time::TimeSinceSceneLoad() - legStart_;
  Drive(*c, t);
  // The inputs for this frame are already applied, so a leg ends with the brake on. After Done,
  // Drive is no longer called and that last input is not replaced from here.
  if (t < kLapSeconds) return;
  if (leg == Leg::Recording) {
    lapDistance = c->DistanceDriven();
    recorded = c->StopRecording(true, true, &saved);
    // Read back from the file rather than taken from memory, so the second lap exercises the saved
    // replay; SecondLap uses `recorded` if this comes back null.
    loaded = ReplayFiles::LoadRecording(ReplayFiles::ReplayPath(ReplayFiles::ReplayFileName()));
    Log::Info("Physical car lap: {} m, {} samples, replay {}", static_cast<int>(lapDistance),
              recorded ? recorded->samples.size() : 0, saved ? "saved" : "not saved");
    SecondLap(*c);
  } else {
    leg = Leg::Done;
    Log::Info("Physical car second lap done beside its replay");
  }
}

void PhysicsCarCourse::Begin() {
  legStart_ = Time::TimeSinceSceneLoad();
  if (CarPhysics* c = car.Get()) {
    if (auto* recorder = c->GetGameObject().GetComponent<ReplayRecorder>()) {
      recorder->StartRecording();
    }
  }
}

void PhysicsCarCourse::Drive(CarPhysics& c, float t) {
  const bool launch = t < 7.0f;
  c.Throttle(launch ? 1.0f : 0.0f);
  c.Brake(launch ? 0.0f : 1.0f);
  float steer = 0.0f;
  if (t > 3.0f && t < 3.8f) steer = -0.25f;
  if (t > 3.8f && t < 4.6f) steer = 0.25f;
  c.Steer(steer);
}

void PhysicsCarCourse::SecondLap(CarPhysics& c) {
  GameObject* copy =
      ReplayCarBuilder::GetOrCreate().MakeReplayCar(c.GetGameObject(), "Ignore Raycast");
  replayCar = Ref<GameObject>(copy);
  // The copy carries the live car's settings: only the live car's workings are on screen.
  if (auto* copied = copy->GetComponent<CarPhysics>()) copied->showDebugOverlay = false;
  // The live car starts over two lanes to the left of its recorded lap.
  Rigidbody* body = c.GetGameObject().GetComponent<Rigidbody>();
  const Vector3 start{RunTuning::lanePositions[1], kStartHeight, 0.0f};
  // The car may still carry speed or spin from the first lap; clearing both lets the second start
  // from rest, as the script expects.
  body->SetVelocity(Vector3());
  body->SetAngularVelocity(Vector3());
  body->SetPosition(start);
  body->SetRotation(Quaternion::Identity());
  // The transform gets the same pose as the body, so the two agree at once.
  c.GetTransform().SetPositionAndRotation(start, Quaternion::Identity());
  if (auto* ghost = copy->GetComponent<GhostCar>()) {
    ghost->SetRecording(loaded ? loaded : recorded);
    ghost->JumpToSample(0);
    ghost->PlayGhost(true, loaded ? loaded : recorded);
  }
  leg = Leg::Replaying;
  // Restarts the leg's clock. Without it t would still be past 12 s and the next Update would end
  // the second lap at once.
  legStart_ = Time::TimeSinceSceneLoad();
}

void RegisterPhysicsCarScene() {
  // The name must be stored before the next line looks it up by the same key.
  Texts::Set(kSceneName, "PhysicsCarTest");
  SceneManager::Register(scene_index::kPhysicsCarTest, Texts::Get(kSceneName), BuildPhysicsCarTest);
}

}  // namespace vex
