#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/vector3.hpp"
#include "game/vehicle/core/component.hpp"
#include "game/vehicle/damage/joint.hpp"

namespace vex {

class Collider;
class ConfigurableJoint;
class Rigidbody;
class Routine;
class Transform;

// What kind of panel a detachable part is; a label only.
enum class DetachablePartType : std::int32_t {
  Hood = 0,
  Trunk = 1,
  Door = 2,
  Bumper_F = 3,
  Bumper_R = 4,
  Other = 5
};

// A body panel hanging on the vehicle by a configurable joint, with a body of its own. Hits wear
// its strength down: at the loose point the joint gets the motions it was built with back, so
// the panel swings (and flaps harder the faster the car goes); at the detach point it lets go,
// falls off and is switched off a few seconds later. A repair puts it back as it was built.
class TORV_DetachablePart : public TORV_Component {
 public:
  // Each unit of damage takes this much strength.
  static constexpr float kStrengthPerDamage = 5.f;

  ConfigurableJoint* Joint();
  void SetJoint(ConfigurableJoint* value);
  Rigidbody* PartRigidbody();
  // Ignored while disabled or broken.
  void TakeDamage(float amount);
  void Repair();
  // Settles the body's interpolation over the next two physics steps.
  Routine Fix();
  // The editor's set-up: a centre-of-mass marker, a joint (mass scales 1 and 0), the body's
  // mass 10 kg and angular damping 0.05, and the part's colliders.
  void SetUpPart();

  Ref<ConfigurableJoint> joint;
  Ref<Rigidbody> partRigidbody;
  TORV_Joint jointProperties;
  Ref<Transform> centerOfMass;
  std::vector<Ref<Collider>> partColliders;
  DetachablePartType partType = DetachablePartType::Hood;
  bool lockAtStart = true;
  float strength = 100.f;
  float originalStrength = 100.f;
  bool isDetachable = true;
  bool broken = false;
  std::int32_t loosePoint = 50;
  std::int32_t detachPoint = 0;
  float deactivateAfter = 5.f;
  Vector3 addTorqueAfterLoose;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void StoreJointProperties();
  void CheckJoint();
  Routine DeactivateAfterDelay(float seconds);
  void CollectColliders();
};

}  // namespace vex
