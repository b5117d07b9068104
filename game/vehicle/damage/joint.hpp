#pragma once

#include "engine/core/ref.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"
#include "engine/physics/joint_types.hpp"

namespace vex {

class ConfigurableJoint;
class Rigidbody;
class Transform;

// The settings of a body panel's joint and the panel's place as built, so that a repair can put
// the panel back exactly as it was.
class TORV_Joint {
 public:
  // Copies the joint's settings and its object's parent and local pose.
  void GetProperties(ConfigurableJoint& joint);
  // Puts the object back under its parent at its pose, then writes the settings back, with
  // projection on position and rotation at zero distance and angle.
  void SetProperties(ConfigurableJoint& joint) const;
  static void LockPart(ConfigurableJoint& joint);
  static void ReleasePart(ConfigurableJoint& joint);

  Ref<Rigidbody> connectedBody;
  Vector3 anchor;
  Vector3 axis;
  ConfigurableJointMotion angularXMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion angularYMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion angularZMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion xMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion yMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion zMotion = ConfigurableJointMotion::Free;
  SoftJointLimit linearLimit;
  SoftJointLimit lowAngularXLimit;
  SoftJointLimit highAngularXLimit;
  SoftJointLimit angularYLimit;
  SoftJointLimit angularZLimit;
  Vector3 orgLocalPosition;
  Quaternion orgLocalRotation;
  Ref<Transform> orgParent;

 private:
  static void SetAllMotions(ConfigurableJoint& joint, ConfigurableJointMotion motion);
};

}  // namespace vex
