#pragma once

#include <array>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/ray.hpp"
#include "engine/math/vector3.hpp"
#include "engine/physics/raycast_hit.hpp"
#include "game/race/common/probe_hit.hpp"
#include "game/race/presentation/rising_edge.hpp"

namespace vex {

class Collider;
class ITrafficContact;
class Object;
class PlayerCar;

// The player car's dealings with the traffic: it senses the cars ahead and alongside with rays,
// trades speed with the cars it touches, pushes or knocks them away, crashes on hard contacts and
// counts the cars it passes close by.
class PlayerCarContacts {
 public:
  explicit PlayerCarContacts(PlayerCar& car);

  void Wake();
  // This frame's sensing, contacts and overtakes (from no car in the overtake zones): `dt` is the
  // frame's step, `s` its race-time step.
  void Step(float dt, float s);
  void Crash();
  // The traffic car of a hit collider: the run's lookup (or the traffic's registry), else the car
  // above the collider.
  ITrafficContact* FindCar(const Collider* collider) const;

  // The car alongside that the player steers against: its near edge and its heading.
  bool SideUnresolved() const { return sideUnresolved_; }
  float LeftCarEdge() const { return leftCarEdge_; }
  float RightCarEdge() const { return rightCarEdge_; }
  float PinYaw() const { return pinYaw_; }
  // How close a car alongside may come before it is touched; kept while it is.
  float SideMargin() const { return sideMargin_; }

 private:
  struct KnockedCar {
    ITrafficContact* car;
    Ref<Object> carObject;  // tells whether the car still exists
    int spawnGeneration;
    Vector3 localPosition;
    Quaternion localRotation;
  };

  void Sense(float dt);
  void Resolve(float s);
  void KnockAway();
  Routine RestoreKnocked(std::vector<KnockedCar> cars);
  void OvertakeStep(float s, float impactSquared);

  PlayerCar& car_;
  float frontMargin_ = 0.0f;
  float sideMargin_ = 0.0f;
  ITrafficContact* leftZoneCar_ = nullptr;  // this frame only
  ITrafficContact* rightZoneCar_ = nullptr;
  int lastLeftZoneCarId_ = 0;
  int lastRightZoneCarId_ = 0;
  RisingEdge leftZoneEdge_;
  RisingEdge rightZoneEdge_;
  float leftCarEdge_ = 0.0f;
  float rightCarEdge_ = 0.0f;
  float pinYaw_ = 180.0f;
  bool sideUnresolved_ = false;
  float crashEffectZ_ = 0.0f;
  // The overtake gate: true once the car has gone 0.8 s without a hard contact.
  float cleanRemaining_ = 0.8f;
  bool cleanLastInput_ = true;

  // Sensing buffers, kept so that a frame does not allocate.
  std::array<Ray, 3> frontRays_;
  std::array<RaycastHit, 3> frontHits_;
  std::array<Ray, 5> sideRays_;
  std::array<RaycastHit, 5> sideHits_;
  std::vector<ProbeHit> contacts_;
  std::array<ITrafficContact*, 3> contactCars_{};
  Vector3 impact_;
  bool sideTouched_ = false;
};

}  // namespace vex
