/*
 * Turns a car into something that only looks like one: parts are found by component type or child
 * name and destroyed, the rigid body is made kinematic, and the object is put on the layer the
 * caller names. MakeDisplayCar spawns a car from the resources and runs StripCar on it.
 * MakeReplayCar copies a car with its own list of removals, then adds a ReplayPlayer to move the
 * copy and a GhostCar in REPLAY mode to show it. The order of those last steps matters, because
 * InitGhost reads both the mode and the ReplayPlayer.
 */
#include "game/data/replay/builder/replay_car_builder.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/instantiate.hpp"
#include "engine/core/text_table.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/layer_mask.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/renderer.hpp"
#include "game/data/replay/ghost_car.hpp"
#include "game/data/replay/replay_player.hpp"
#include "game/data/replay/replay_texts.hpp"
#include "game/data/scene/scene_utility.hpp"
#include "game/garage/anti_roll_bar.hpp"
#include "game/race/physics_car/car_audio.hpp"
#include "game/race/physics_car/car_physics.hpp"
#include "game/race/physics_car/car_wheel.hpp"
#include "game/race/physics_car/replay_recorder.hpp"
#include "game/race/physics_car/wheel_set.hpp"
#include "game/race/presentation/scene_components.hpp"

namespace vex {
namespace {

template <class T>
void RemoveComponent(GameObject& object) {
  if (T* component = object.GetComponent<T>()) Object::DestroyImmediate(component);
}

void DestroyChild(GameObject& root, std::string_view key) {
  if (Transform* child = root.GetTransform().Find(Texts::Get(key))) {
    Object::DestroyImmediate(&child->GetGameObject());
  }
}

void SetLayerOf(GameObject& object, std::string_view layerKey) {
  const int layer = LayerMask::NameToLayer(Texts::Get(layerKey));
  if (layer >= 0) SceneUtility::Instance().SetLayerRecursive(&object, layer);
}

// Takes the layer's name itself, while SetLayerOf takes the id of a text that holds it.
void SetLayerByName(GameObject& object, std::string_view layerName) {
  const int layer = LayerMask::NameToLayer(layerName);
  // A negative layer leaves the object and its children on the layers they had.
  if (layer >= 0) SceneUtility::Instance().SetLayerRecursive(&object, layer);
}

}  // namespace

void ReplayCarBuilder::StripCar(GameObject& car) {
  RemoveComponent<WheelSet>(car);
  RemoveComponent<CarRigData>(car);
  RemoveComponent<CarAudio>(car);
  RemoveComponent<AntiRollBar>(car);
  DestroyChild(car, ReplayTexts::kDisplayStripA);
  DestroyChild(car, ReplayTexts::kDisplayStripB);
  Transform* wheels = car.GetTransform().Find(Texts::Get(ReplayTexts::kWheelsChild));
  if (!wheels) return;
  for (std::string_view key : {ReplayTexts::kWheelFrontLeft, ReplayTexts::kWheelFrontRight,
                               ReplayTexts::kWheelRearLeft, ReplayTexts::kWheelRearRight}) {
    if (Transform* wheel = wheels->Find(Texts::Get(key))) {
      RemoveComponent<CarWheel>(wheel->GetGameObject());
      RemoveComponent<PhysicsWheel>(wheel->GetGameObject());
    }
  }
}

void ReplayCarBuilder::MakeDisplayCar(std::string_view resourcePath, GameObject*& car,
                                      const Vector3& position, const Vector3& rotationDegrees,
                                      std::string_view layerName) {
  car = SceneUtility::Instance().SpawnResource(resourcePath, position, rotationDegrees);
  // The caller's pointer is already overwritten here, so a failed spawn leaves it null.
  if (!car) return;
  StripCar(*car);
  // A kinematic body is not moved by forces or gravity, so the car stays where it was placed.
  if (Rigidbody* body = car->GetComponent<Rigidbody>()) body->SetKinematic(true);
  SetLayerByName(*car, layerName);
}

GameObject* ReplayCarBuilder::MakeReplayCar(const GameObject& carTemplate,
                                            std::string_view layerName) {
  const Transform& from = carTemplate.GetTransform();
  GameObject* copy = Instantiate(carTemplate, from.GetPosition(), from.GetRotation());
  for (std::string_view key :
       {ReplayTexts::kReplayStripA, ReplayTexts::kReplayStripB, ReplayTexts::kReplayStripC,
        ReplayTexts::kReplayStripD, ReplayTexts::kReplayStripE}) {
    DestroyChild(*copy, key);
  }
  // Unlike StripCar, this list leaves out WheelSet and the wheel components, so the wheels can
  // follow the speed and steer angle of the ReplayPlayer.
  RemoveComponent<CarRigData>(*copy);
  RemoveComponent<CarAudio>(*copy);
  RemoveComponent<AntiRollBar>(*copy);
  RemoveComponent<ReplayRecorder>(*copy);
  if (CarPhysics* car = copy->GetComponent<CarPhysics>()) {
    car->HideForReplay(false);
    car->ShowForReplay(true);
  }
  if (Rigidbody* body = copy->GetComponent<Rigidbody>()) body->SetKinematic(true);
  SetLayerByName(*copy, layerName);
  // The cockpit of the copied car is never seen: its meshes go.
  if (Transform* named = copy->GetTransform().Find(carTemplate.GetName())) {
    if (Transform* cockpit = named->Find(Texts::Get(ReplayTexts::kCockpitChild))) {
      // Must come after the recursive SetLayerByName above, which would otherwise put the cockpit
      // back on the car's layer.
      SetLayerOf(cockpit->GetGameObject(), ReplayTexts::kCockpitLayer);
      for (MeshRenderer* renderer :
           cockpit->GetGameObject().GetComponentsInChildren<MeshRenderer>(true)) {
        Object::DestroyImmediate(&renderer->GetGameObject());
      }
    }
  }
  copy->SetName(carTemplate.GetName() + Texts::Get(ReplayTexts::kReplaySuffix));
  // Has to be added before InitGhost, which looks the player up and hooks its end-of-playback
  // event.
  copy->AddComponent<ReplayPlayer>();
  auto* ghost = copy->AddComponent<GhostCar>();
  // Set before InitGhost: in the default GHOST mode that call would take a shared material and
  // make it transparent.
  ghost->mode = GhostMode::REPLAY;
  // Called here and not left to Start, so the copy is already hidden when it is returned; Start
  // then finds it initialised and does nothing.
  ghost->InitGhost();
  return copy;
}

}  // namespace vex
