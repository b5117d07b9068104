#include "app/scenes/vehicle_test_laps.hpp"

#include <fmt/format.h>

#include <array>
#include <memory>

#include "app/session/autopilot.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/instantiate.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/time/time.hpp"
#include "game/vehicle/ai/ai.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle/powertrain/other_addons.hpp"
#include "game/vehicle/recorder/recorder.hpp"
#include "game/vehicle_setup/customization/customization_loadout.hpp"
#include "game/vehicle_setup/customization/customizer.hpp"
#include "game/vehicle_setup/demo/demo_car_prefab.hpp"
#include "game/vehicle_setup/demo/demo_circuit.hpp"
#include "game/vehicle_setup/scene/scene_manager.hpp"

namespace vex {
namespace {

constexpr int kAICars = 3;
// The scripted course records the player from the end of its idle second for twelve seconds.
constexpr float kRecordFrom = 1.f;
constexpr float kRecordUntil = 13.f;
constexpr Vector3 kReplayCarPlace{5.f, 0.6f, -10.f};

TORV_Recorder* RecorderOf(TORV_CarController& car) {
  TORV_OtherAddons* addons = car.OtherAddons();
  return addons ? addons->GetRecorder() : nullptr;
}

class VehicleTestLaps final : public Behaviour {
 public:
  Ref<TORV_CarController> player;
  Ref<TORV_CarController> replayCar;
  std::array<Ref<TORV_AI>, kAICars> drivers;

 protected:
  void Start() override {
    // The cars announced themselves before the scene manager listened: the player is named
    // here, and the road's other cars (the replay car, the cars of the other lanes) are none.
    TORV_SceneManager& manager = TORV_SceneManager::Instance();
    manager.RegisterPlayer(player.Get());
    manager.registerSpawnedAsPlayer = false;
  }

  void Update() override {
    TORV_CarController* car = player.Get();
    TORV_Recorder* recorder = car ? RecorderOf(*car) : nullptr;
    if (!recorder) return;
    if (Autopilots::CoursesScripted()) ScriptRecording(*recorder);
    WatchRecording(*recorder);
    WatchReplay();
    for (std::size_t i = 0; i < drivers.size(); ++i) WatchLaps(i);
  }

 private:
  void ScriptRecording(TORV_Recorder& recorder) {
    const float now = Time::TimeSinceSceneLoad();
    const bool recording = recorder.mode == RecorderMode::Record;
    if (!recordingScripted_ && now >= kRecordFrom && !recording) {
      recorder.ToggleRecord();
      recordingScripted_ = true;
    } else if (recordingScripted_ && recording && now >= kRecordUntil) {
      recorder.ToggleRecord();
    }
  }

  // A recording just saved is played by the replay car.
  void WatchRecording(TORV_Recorder& recorder) {
    if (!recorder.recorded || recorder.recorded == lastClip_) return;
    lastClip_ = recorder.recorded;
    TORV_CarController* ghost = replayCar.Get();
    TORV_Recorder* ghostRecorder = ghost ? RecorderOf(*ghost) : nullptr;
    if (!ghostRecorder || lastClip_->transforms.empty()) return;
    if (ghostRecorder->mode == RecorderMode::Play) ghostRecorder->StopPlayback();
    TakeLoadout(*ghost);
    ghostRecorder->PlayClip(lastClip_);
    replaying_ = ghostRecorder->mode == RecorderMode::Play;
  }

  // A replay imposes the recorded commands and velocities, and leaves the rest to the car's own
  // suspension and tyres: the replay car wears the player's loadout (its wheels, springs and
  // upgrades), or it drifts from the drive by centimetres.
  void TakeLoadout(TORV_CarController& ghost) {
    TORV_Customizer* from = TORV_Customizer::Of(player.Get());
    TORV_Customizer* to = TORV_Customizer::Of(&ghost);
    if (!from || !to) return;
    to->loadout = std::make_shared<TORV_CustomizationLoadout>(from->GetLoadout());
    if (const auto& data = from->GetLoadout().customizationData) {
      to->loadout->customizationData = std::make_shared<TORV_CustomizationData>(*data);
    }
    to->Initialize();
  }

  // The replay's pose is taken every frame while it plays: the last one is the pose at the last
  // recorded step (the step after it ends the playback).
  void WatchReplay() {
    TORV_CarController* ghost = replayCar.Get();
    TORV_Recorder* ghostRecorder = ghost ? RecorderOf(*ghost) : nullptr;
    const Rigidbody* body = ghost ? ghost->RigidBody() : nullptr;
    if (!replaying_ || !ghostRecorder || !body) return;
    if (ghostRecorder->mode == RecorderMode::Play) {
      replayPose_ = VehicleTransform(body->GetPosition(), body->GetRotation());
      return;
    }
    replaying_ = false;
    const VehicleTransform& end = ghostRecorder->recorded->transforms.back();
    fmt::print("replay: {} ended {:.2f} cm and {:.3f} deg from the recorded end pose\n",
               ghostRecorder->recorded->recordName,
               Vector3::Distance(replayPose_.position, end.position) * 100.f,
               Quaternion::Angle(replayPose_.rotation, end.rotation));
  }

  // The cars start round the loop, so their first crossing of the line starts their first lap.
  void WatchLaps(std::size_t index) {
    TORV_AI* driver = drivers[index].Get();
    if (!driver || driver->lapCount == laps_[index]) return;
    laps_[index] = driver->lapCount;
    const float now = Time::TimeSinceSceneLoad();
    const std::string& name = driver->GetTransform().Root().GetGameObject().GetName();
    if (driver->lapCount > 1) {
      fmt::print("ai: {} lap {} in {:.1f} s, {} stuck recoveries\n", name, driver->lapCount - 1,
                 now - lapStart_[index], driver->StuckRecoveries() - recoveries_[index]);
    } else {
      fmt::print("ai: {} crossed the line at {:.1f} s\n", name, now);
    }
    lapStart_[index] = now;
    recoveries_[index] = driver->StuckRecoveries();
  }

  bool recordingScripted_ = false;
  bool replaying_ = false;
  VehicleTransform replayPose_;
  std::shared_ptr<RecordedClip> lastClip_;
  std::array<int, kAICars> laps_{};
  std::array<float, kAICars> lapStart_{};
  std::array<int, kAICars> recoveries_{};
};

}  // namespace

void AddVehicleTestLaps(TORV_CarController& player) {
  auto* laps = GameObject::Create("Test Laps")->AddComponent<VehicleTestLaps>();
  laps->player = &player;
  GameObject* ghost =
      Instantiate(TORV_DemoCarPrefab::kName, kReplayCarPlace, Quaternion::Identity());
  ghost->SetName("TORV Replay Car");
  laps->replayCar = ghost->GetComponent<TORV_CarController>();
  // Driven by its recordings only, never by the player's keys.
  laps->replayCar->externalControl = true;
  TORV_DemoCircuit::Build();
  for (int i = 0; i < kAICars; ++i)
    laps->drivers[static_cast<std::size_t>(i)] = &TORV_DemoCircuit::SpawnCar(i, kAICars);
}

}  // namespace vex
