/*
 * Replaces the visible wheel models with copies of a chosen one and fits the physics wheels'
 * radius to them. ChangeWheelModel does this for the stored wheel, a new choice and the reset
 * alike, and `placedCopies_` lists what it put on so that the next change can remove it. The stock
 * wheel is an inactive copy of the first wheel's model. Initialize asks for it before placing
 * anything, since a copy taken later would contain hidden parts and a placed model.
 */
#include "game/vehicle_setup/customization/wheel_manager.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/instantiate.hpp"
#include "engine/physics/wheel/physics_wheel.hpp"
#include "game/vehicle/core/bounds_utility.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle/core/wheel_collider.hpp"
#include "game/vehicle_setup/customization/changable_wheels.hpp"
#include "game/vehicle_setup/customization/customization_loadout.hpp"
#include "game/vehicle_setup/customization/customization_texts.hpp"
#include "game/vehicle_setup/settings/vehicle_texts.hpp"

namespace vex {

GameObject* TORV_WheelManager::ChangableModel(int index) {
  const std::shared_ptr<TORV_ChangableWheels> wheels = TORV_ChangableWheels::Instance();
  GameObject* model = wheels ? wheels->ModelAt(index) : nullptr;
  if (!model) LogVehicleText(LogLevel::Error, CustomizationTexts::kWheelEntryMissing, this, index);
  return model;
}

void TORV_WheelManager::ChangeWheel(int index) {
  // -1 only clears the index: the wheels keep their models and nothing is recorded.
  if (index == -1) {
    currentIndex = -1;
    return;
  }
  GameObject* model = ChangableModel(index);
  if (!model) return;
  currentIndex = index;
  // A change that reached no wheel is not stored.
  if (ChangeWheelModel(model, true)) RecordAndStore();
}

bool TORV_WheelManager::ChangeWheelModel(GameObject* model, bool applyRadius) {
  TORV_CarController* vehicle = CarController();
  // An inactive model is turned away, so Restore has to switch the stock wheel on before passing
  // it in.
  if (!model || !model->IsActiveSelf() || !vehicle) return false;
  const std::vector<Ref<TORV_WheelCollider>>& wheels = vehicle->AllWheelColliders();
  if (wheels.empty()) return false;
  // What this manager put on before goes; the vehicle's own model stays, hidden.
  for (const Ref<GameObject>& copy : placedCopies_) {
    if (copy) Object::Destroy(copy.Get());
  }
  placedCopies_.clear();
  bool changed = false;
  for (const Ref<TORV_WheelCollider>& entry : wheels) {
    TORV_WheelCollider* wheel = entry.Get();
    Transform* pivot = wheel ? wheel->wheelModel.Get() : nullptr;
    if (!pivot) continue;
    // Runs before the new copy is placed under the same pivot, or the copy would be hidden with
    // the rest.
    for (std::size_t i = 0; i < pivot->ChildCount(); ++i) {
      pivot->GetChild(i)->GetGameObject().SetActive(false);
    }
    const Transform& place = wheel->GetTransform();
    GameObject* copy = Instantiate(*model, place.GetPosition(), place.GetRotation(), pivot);
    Transform& shape = copy->GetTransform();
    // Overrides the pose given to Instantiate, so the copy sits exactly on the wheel's pivot and
    // follows it.
    shape.SetLocalPositionAndRotation(Vector3::Zero(), Quaternion::Identity());
    copy->SetActive(true);
    // Wheels on the positive x side get a mirrored model. Negating x keeps the model's own scale:
    // (1, 1, 1) becomes (-1, 1, 1).
    if (place.GetLocalPosition().x > 0.f) {
      Vector3 scale = shape.GetLocalScale();
      scale.x = -scale.x;
      shape.SetLocalScale(scale);
    }
    placedCopies_.emplace_back(copy);
    changed = true;
    if (!applyRadius) continue;
    // Measured on the placed copy: a model kept out of sight has no drawn size to measure.
    const float radius = TORV_BoundsUtility::BoundsMaxExtent(shape);
    PhysicsWheel* physics = wheel->GetPhysicsWheel();
    // A copy that measures 0 leaves the physics radius as it was.
    if (physics && radius > 0.f) physics->SetRadius(radius);
  }
  return changed;
}

void TORV_WheelManager::Initialize() {
  if (GameObject* stock = GetStockWheel()) stock->SetActive(false);
  const TORV_CustomizationLoadout* loadout = Loadout();
  if (!loadout || loadout->wheel == -1) return;
  GameObject* model = ChangableModel(loadout->wheel);
  if (!model) return;
  currentIndex = loadout->wheel;
  // Called directly and not through ChangeWheel, as the index has just come from the loadout and
  // needs no recording.
  ChangeWheelModel(model, true);
}

GameObject* TORV_WheelManager::GetStockWheel() {
  if (GameObject* known = stockWheel.Get()) return known;
  TORV_CarController* vehicle = CarController();
  if (!vehicle) return nullptr;
  const TORV_WheelCollider* first =
      vehicle->GetGameObject().GetComponentInChildren<TORV_WheelCollider>();
  Transform* pivot = first ? first->wheelModel.Get() : nullptr;
  if (!pivot) return nullptr;
  // Made once and kept in `stockWheel`; later calls return the same object, whatever the wheels
  // show by then.
  GameObject* copy = Instantiate(pivot->GetGameObject(), &GetTransform());
  Transform& shape = copy->GetTransform();
  shape.SetLocalPositionAndRotation(Vector3::Zero(), Quaternion::Identity());
  shape.SetLocalScale(Vector3::One());
  copy->SetActive(false);
  stockWheel = copy;
  return copy;
}

void TORV_WheelManager::Restore() {
  currentIndex = 0;
  GameObject* stock = GetStockWheel();
  if (!stock) {
    // ChangableModel may give null here, which ChangeWheelModel turns away.
    ChangeWheelModel(ChangableModel(0), true);
    return;
  }
  // Active only for the length of this change, because it serves as a source for copies and is not
  // itself a wheel to be seen.
  stock->SetActive(true);
  Transform& shape = stock->GetTransform();
  // The children are switched on as well, so that the copies made from the stock wheel do not
  // start with hidden parts.
  for (std::size_t i = 0; i < shape.ChildCount(); ++i) {
    shape.GetChild(i)->GetGameObject().SetActive(true);
  }
  ChangeWheelModel(stock, true);
  stock->SetActive(false);
}

}  // namespace vex
