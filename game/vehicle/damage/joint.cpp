/*
 * Records how a body panel's joint is set up and where the panel hangs, and later writes that
 * record back to undo damage. The record is read once from an intact joint and can be written back
 * any number of times, as writing leaves it unchanged. In between, the static helpers fix or free
 * the panel by changing the joint's motions alone.
 */
#include "game/vehicle/damage/joint.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/configurable_joint.hpp"
#include "engine/physics/rigidbody.hpp"

namespace vex {

// Must run before LockPart or ReleasePart touches the joint: otherwise the changed motions are
// recorded as the built ones and a repair brings them back.
void TORV_Joint::GetProperties(ConfigurableJoint& joint) {
  connectedBody = joint.GetConnectedBody();
  anchor = joint.GetAnchor();
  axis = joint.GetAxis();
  angularXMotion = joint.GetAngularXMotion();
  angularYMotion = joint.GetAngularYMotion();
  angularZMotion = joint.GetAngularZMotion();
  xMotion = joint.GetXMotion();
  yMotion = joint.GetYMotion();
  zMotion = joint.GetZMotion();
  linearLimit = joint.GetLinearLimit();
  lowAngularXLimit = joint.GetLowAngularXLimit();
  highAngularXLimit = joint.GetHighAngularXLimit();
  angularYLimit = joint.GetAngularYLimit();
  angularZLimit = joint.GetAngularZLimit();
  const Transform& part = joint.GetTransform();
  orgLocalPosition = part.GetLocalPosition();
  orgLocalRotation = part.GetLocalRotation();
  orgParent = part.GetParent();
}

// Needs an earlier GetProperties: on a fresh record the motions are still Free and would be
// written so.
void TORV_Joint::SetProperties(ConfigurableJoint& joint) const {
  Transform& part = joint.GetTransform();
  // The parent comes first because the stored position and rotation are local and mean the right
  // place only under that parent.
  part.SetParent(orgParent.Get(), true);
  part.SetLocalPosition(orgLocalPosition);
  part.SetLocalRotation(orgLocalRotation);
  joint.SetConnectedBody(connectedBody.Get());
  joint.SetAnchor(anchor);
  joint.SetAxis(axis);
  joint.SetAngularXMotion(angularXMotion);
  joint.SetAngularYMotion(angularYMotion);
  joint.SetAngularZMotion(angularZMotion);
  joint.SetXMotion(xMotion);
  joint.SetYMotion(yMotion);
  joint.SetZMotion(zMotion);
  joint.SetLinearLimit(linearLimit);
  joint.SetLowAngularXLimit(lowAngularXLimit);
  joint.SetHighAngularXLimit(highAngularXLimit);
  joint.SetAngularYLimit(angularYLimit);
  joint.SetAngularZLimit(angularZLimit);
  // Projection is not part of the record, so these three values are fixed here and replace
  // whatever the joint had.
  joint.SetProjectionMode(JointProjectionMode::PositionAndRotation);
  joint.SetProjectionAngle(0.f);
  joint.SetProjectionDistance(0.f);
}

// Limits, anchor and axis stay untouched, so SetProperties has only the motions to undo after a
// lock or release.
void TORV_Joint::SetAllMotions(ConfigurableJoint& joint, ConfigurableJointMotion motion) {
  joint.SetXMotion(motion);
  joint.SetYMotion(motion);
  joint.SetZMotion(motion);
  joint.SetAngularXMotion(motion);
  joint.SetAngularYMotion(motion);
  joint.SetAngularZMotion(motion);
}

void TORV_Joint::LockPart(ConfigurableJoint& joint) {
  SetAllMotions(joint, ConfigurableJointMotion::Locked);
}

void TORV_Joint::ReleasePart(ConfigurableJoint& joint) {
  SetAllMotions(joint, ConfigurableJointMotion::Free);
}

}  // namespace vex
