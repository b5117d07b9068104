/*
 * Builds a side lane with a wall and runs a scripted course on it: a car hitches a trailer, hits
 * the wall and has its damage saved, then a fresh car loads that damage and is repaired.
 * DamageLaneCourse is a state machine in which each leg waits for a condition it can observe, and
 * Next starts the following leg and its clock. Script fills one shared input record each frame,
 * and Update then passes it to whichever car is current.
 */
#include "app/scenes/vehicle_test_damage.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/instantiate.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/wheel/physics_wheel.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_filter.hpp"
#include "engine/render/primitive_meshes.hpp"
#include "engine/render/shapes.hpp"
#include "engine/storage/key_value_store.hpp"
#include "engine/time/time.hpp"
#include "game/vehicle/addons/lod.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle/damage/damage.hpp"
#include "game/vehicle/damage/detachable_part.hpp"
#include "game/vehicle/lights/light.hpp"
#include "game/vehicle/lights/lights.hpp"
#include "game/vehicle/powertrain/vehicle_input.hpp"
#include "game/vehicle/trailer/trailer.hpp"
#include "game/vehicle_setup/demo/demo_car_addons.hpp"
#include "game/vehicle_setup/demo/demo_grounds.hpp"
#include "game/vehicle_setup/demo/demo_trailer_prefab.hpp"
#include "game/vehicle_setup/input/inputs.hpp"
#include "game/vehicle/damage/damage_storage.hpp"

namespace vex {
namespace {

// On the verge left of the main road, in sight of its start.
constexpr float kLaneX = -26.f;
// Centre of a wall 1 thick, so the face the car hits is at 69.5.
constexpr float kWallZ = 70.f;
constexpr float kHitSpeed = 40.f;
constexpr Vector3 kCarStart{kLaneX, 0.6f, 0.f};
constexpr Vector3 kFreshCarStart{kLaneX, 0.6f, 20.f};

void AddBlock(const char* name, const Vector3& centre, const Vector3& size, const Color& color) {
  GameObject* object = GameObject::Create(name, centre, Quaternion::Identity());
  auto* box = object->AddComponent<BoxCollider>();
  // The same size goes to the collider and to the drawn box, so what is seen is what is hit.
  box->SetSize(size);
  box->SetSharedMaterial(TORV_DemoGrounds::Asphalt());
  AddShape(*object, PrimitiveMeshes::Box(size), SolidMaterial(name, color));
}

// Vertices of the car's deformable meshes away from their shape at start.
int MovedVertices(const TORV_Damage& damage) {
  int moved = 0;
  // Filters and original meshes are paired by index, and the loop stops at the shorter list. A car
  // that has not gathered its meshes yet therefore counts 0 and is not read out of range.
  for (std::size_t i = 0; i < damage.meshFilters.size() && i < damage.originalMeshes.size(); ++i) {
    const MeshFilter* filter = damage.meshFilters[i].Get();
    if (!filter || !filter->SharedMesh()) continue;
    const std::vector<Vector3>& now = filter->SharedMesh()->Vertices();
    const std::vector<Vector3>& start = damage.originalMeshes[i].meshVerts;
    for (std::size_t j = 0; j < now.size() && j < start.size(); ++j) moved += !(now[j] == start[j]);
  }
  return moved;
}

// What the damage did to the car, as the course prints it.
std::string DamageSummary(TORV_CarController& car) {
  // Takes for granted that the car has a TORV_Damage; the lights further down are optional, and
  // without them the count of broken lamps is 0.
  const TORV_Damage& damage = *car.Damage();
  std::string off;
  std::string loose;
  // A wheel whose physics wheel is disabled counts as come off, and shares the list with the
  // broken parts.
  for (const Ref<TORV_WheelCollider>& wheel : car.AllWheelColliders()) {
    if (wheel && !wheel->IsPhysicsWheelEnabled())
      off += (off.empty() ? "" : ", ") + wheel->GetGameObject().GetName();
  }
  for (const Ref<TORV_DetachablePart>& part : damage.detachableParts) {
    if (!part) continue;
    // Broken is asked first, so a part that came off is not listed as loose too. An unbroken part
    // with strength 30 and a loose point of 35 is loose.
    if (part->broken) {
      off += (off.empty() ? "" : ", ") + part->GetGameObject().GetName();
    } else if (part->strength <= static_cast<float>(part->loosePoint)) {
      loose += (loose.empty() ? "" : ", ") + part->GetGameObject().GetName();
    }
  }
  int broken = 0;
  if (const TORV_Lights* lights = car.Lights()) {
    for (const Ref<TORV_Light>& lamp : lights->allLights) broken += lamp && lamp->broken;
  }
  return fmt::format("{} vertices moved, loose: {}, came off: {}, lamps broken: {}",
                     MovedVertices(damage), loose.empty() ? "none" : loose,
                     off.empty() ? "none" : off, broken);
}

// The lane's car: shown in full wherever the camera is, so that its damage always counts.
TORV_CarController* SpawnCar(const Vector3& place) {
  auto* car = Instantiate(TORV_DemoCarAddons::kName, place)->GetComponent<TORV_CarController>();
  if (TORV_LOD* detail = car->LOD()) detail->forceToFirstLevel = true;
  return car;
}

class DamageLaneCourse final : public Behaviour {
 public:
  Ref<TORV_CarController> car;
  // The first leg ends only when this trailer is attached, so without one the course never gets
  // past backing up.
  Ref<TORV_Trailer> trailer;

 protected:
  void Update() override {
    // Repairs every damaged car in the scene, not just the lane's, and comes before the check for
    // the car, so it works without one for as long as this course exists.
    if (Input::GetKeyDown(KeyCode::H)) {
      for (TORV_Damage* damage : FindObjectsOfType<TORV_Damage>()) damage->repairNow = true;
    }
    TORV_CarController* vehicle = car.Get();
    if (!vehicle) return;
    Script(*vehicle);
    // The script may have put a fresh car in place of this one.
    vehicle = car.Get();
    if (TORV_VehicleInput* input = vehicle ? vehicle->VehicleInput() : nullptr) {
      input->OverrideInputs(record_);
    }
  }

 private:
  enum class Leg { BackUp, RunUp, Crash, Save, Reload, Repair, Done };

  void Script(TORV_CarController& vehicle) {
    // Reset in place and not replaced, because the car's input is given this same object. Each leg
    // then sets only what it needs, and nothing lingers from the leg before.
    TORV_Inputs& in = *record_;
    in = TORV_Inputs();
    TORV_Damage& damage = *vehicle.Damage();
    const float t = Time::ScaledTime() - legStart_;
    switch (leg_) {
      case Leg::BackUp:
        in.brakeInput = 0.8f;  // a firm brake at rest selects reverse
        if (trailer && trailer->attached) {
          Print(fmt::format("trailer hitched to {}", vehicle.GetGameObject().GetName()));
          Next(Leg::RunUp);
        }
        break;
      case Leg::RunUp:
        // Eases off near the target of 42 km/h: full throttle up to 38, (42 - 40) / 4 = 0.5 at 40,
        // and none from 42 up.
        in.throttleInput = std::clamp((kHitSpeed + 2.f - vehicle.speed) / 4.f, 0.f, 1.f);
        // The flag going false is taken as the sign that the car has been hit.
        if (!damage.repaired) {
          Print(fmt::format("hit the wall at {:.0f} km/h", lastSpeed_));
          Next(Leg::Crash);
        }
        // Noted after the check, so the line printed on impact gives the speed of the frame before
        // and not one the wall has already cut.
        lastSpeed_ = vehicle.speed;
        break;
      case Leg::Crash:
        in.brakeInput = 1.f;
        // A second of braking and a finished chain: any sooner, the summary and the saved record
        // could catch the damage half done.
        if (t > 1.f && !damage.IsChainRunning()) {
          Print("damaged: " + DamageSummary(vehicle));
          // The old record has to go first. The next leg takes the key's mere presence as proof
          // that the save is written, and a record left from an earlier run would pass for it.
          damage.DeleteSavedDamage();
          damage.SaveDamageState();
          Next(Leg::Save);
        }
        break;
      case Leg::Save:
        // The record is written in the background: the course waits for it.
        if (KeyValueStore::Instance().HasKey(TORV_DamageStorage::KeyFor(damage.saveName))) {
          Print(fmt::format("damage saved under \"{}\"",
                            TORV_DamageStorage::KeyFor(damage.saveName)));
          // Destroys the car that vehicle and damage refer to, so neither may be used after this
          // call.
          Reload(vehicle);
        }
        break;
      case Leg::Reload:
        // The load counts as done when the car is no longer marked as repaired, is marked as
        // deformed and has no chain still running.
        if (!damage.repaired && damage.deformed && !damage.IsChainRunning()) {
          Print("loaded into a fresh car: " + DamageSummary(vehicle));
          damage.repairNow = true;
          Next(Leg::Repair);
        }
        break;
      case Leg::Repair:
        // The leg before ended with repaired false, so finding it true here means that the
        // requested repair has gone through.
        if (t > 0.5f && !damage.IsChainRunning() && damage.repaired) {
          Print("repaired: " + DamageSummary(vehicle));
          // The course is over; the car stays for the player to look at.
          Destroy(&GetGameObject());
          // Destroy does not stop the code that is running, so the leg is moved on to one that
          // does nothing.
          Next(Leg::Done);
        }
        break;
      case Leg::Done:
        break;
    }
  }

  // The damaged car goes; a fresh one takes the saved damage.
  void Reload(TORV_CarController& damaged) {
    // Unhitched before the car is destroyed, so the trailer is not left tied to an object that is
    // gone.
    if (trailer) trailer->DetachTrailer();
    Object::DestroyImmediate(&damaged.GetGameObject());
    car = SpawnCar(kFreshCarStart);
    Next(Leg::Reload);
    // Loaded once the fresh car has gathered its meshes (its first frame).
    Invoke(0.1f, [this] {
      // The car is looked up when the delay is over, not when it is set, so nothing is loaded if
      // it has gone by then.
      if (TORV_CarController* fresh = car.Get()) fresh->Damage()->LoadDamageState();
    });
  }

  void Next(Leg leg) {
    leg_ = leg;
    legStart_ = Time::ScaledTime();
  }

  static void Print(const std::string& line) {
    fmt::print("damage lane: t {:5.1f} s  {}\n", Time::ScaledTime(), line);
  }

  std::shared_ptr<TORV_Inputs> record_ = std::make_shared<TORV_Inputs>();
  Leg leg_ = Leg::BackUp;
  float legStart_ = 0.f;
  float lastSpeed_ = 0.f;
};

}  // namespace

void AddVehicleTestDamageLane() {
  // Both prefabs have to be registered before they are instantiated by name below.
  TORV_DemoCarAddons::Register();
  TORV_DemoTrailerPrefab::Register();
  // Covers z from 60 - 90 = -30 to 150, leaving room behind the car's start for the trailer and
  // for backing up.
  AddBlock("Damage Lane", {kLaneX, -0.48f, 60.f}, {16.f, 1.f, 180.f}, {0.2f, 0.2f, 0.22f, 1.f});
  AddBlock("Wall", {kLaneX, 1.5f, kWallZ}, {10.f, 3.f, 1.f}, {0.6f, 0.55f, 0.5f, 1.f});
  // A row along one side of the run-up, at z = 25, 31, 37, 43 and 49, all short of the wall.
  for (int post = 0; post < 5; ++post) {
    AddBlock("Post", {kLaneX + 6.f, 0.75f, 25.f + 6.f * static_cast<float>(post)},
             {0.3f, 1.5f, 0.3f}, {0.85f, 0.8f, 0.2f, 1.f});
  }
  TORV_CarController* vehicle = SpawnCar(kCarStart);
  // Comes to -6.1, so the trailer stands that far behind the car, which starts at z = 0 and backs
  // towards it.
  const float behind = -2.f * 2.75f - 0.6f;
  GameObject* towed =
      Instantiate(TORV_DemoTrailerPrefab::kName, Vector3{kLaneX, 0.45f, kCarStart.z + behind});
  auto* course = GameObject::Create("Damage Lane Course")->AddComponent<DamageLaneCourse>();
  course->car = vehicle;
  course->trailer = towed->GetComponent<TORV_Trailer>();
}

}  // namespace vex
