#pragma once

#include <vector>

#include "engine/core/ref.hpp"
#include "engine/physics/joint_types.hpp"
#include "game/vehicle/core/component.hpp"

namespace vex {

class ConfigurableJoint;
class GameObject;
class PhysicsWheel;
class Rigidbody;
class Transform;
class TORV_CarController;
class TORV_TrailerAttacher;

// One wheel of a trailer: the engine's wheel and the model that shows it.
struct TrailerWheel {
  Ref<PhysicsWheel> wheelCollider;
  Ref<Transform> wheelModel;

  void Brake(float torque);
};

// The six motions of the trailer's joint as it was built, kept while the joint hangs free.
struct TrailerJointRestrictions {
  ConfigurableJointMotion xMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion yMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion zMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion angularXMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion angularYMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion angularZMotion = ConfigurableJointMotion::Free;

  void Get(const ConfigurableJoint& joint);
  void Set(ConfigurableJoint& joint) const;
  static void Free(ConfigurableJoint& joint);
};

// A trailer a vehicle can tow: its own body, joint and wheels. Hitched, the joint holds it to the
// vehicle's body with the motions it was built with and its wheels roll free; unhitched, the
// joint hangs free, the legs come down and its wheels brake. Each hitch or release starts a
// cooldown during which it cannot be hitched again.
class TORV_Trailer : public TORV_GenericComponent {
 public:
  // Brake torque of an unhitched trailer's wheels, N·m.
  static constexpr float kParkingBrake = 5000.f;
  static constexpr float kCooldown = 1.f;
  // Below these speeds (m/s, rad/s) the trailer is at rest and its wheel models stay put.
  static constexpr float kRestSpeed = 0.01f;

  // Ignored during the cooldown. Both refit the scene's vehicle camera: to the car and the
  // trailer when hitched, to the car alone when released.
  void AttachTrailer(TORV_CarController* vehicle);
  void DetachTrailer();
  // The editor's set-up: the centre-of-mass, wheels and legs children, and the attacher at
  // the front; the body weighs 500 kg.
  void SetUpChildren();

  Ref<TORV_CarController> carController;
  Ref<Rigidbody> rigid;
  Ref<ConfigurableJoint> joint;
  std::vector<TrailerWheel> trailerWheels;
  Ref<Transform> COM;
  Ref<GameObject> legs;
  bool sleeping = false;
  float timer = 0.f;
  Ref<TORV_TrailerAttacher> trailerAttacher;
  bool attached = false;
  TrailerJointRestrictions jointRestrictions;

 protected:
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  // The scene's vehicle camera, when it follows `vehicle`, looks past the trailer while it is
  // hitched and fits its distance to the car and trailer, then to the car alone once unhitched.
  void TellCamera(TORV_CarController& vehicle, bool hitched);
};

}  // namespace vex
