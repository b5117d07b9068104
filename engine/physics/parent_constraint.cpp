/*
 * Keeps a list of sources and blends their poses into the one its object takes in LateUpdate.
 * Position and rotation are gathered as weighted sums, which mean nothing until they are divided
 * by the total weight and normalised.
 */
#include "engine/physics/parent_constraint.hpp"

#include <algorithm>

#include "engine/core/transform.hpp"

namespace vex {

int ParentConstraint::AddSource(const ConstraintSource& source) {
  sources_.push_back(source);
  return static_cast<int>(sources_.size()) - 1;
}

void ParentConstraint::RemoveSource(int index) {
  if (index < 0 || index >= GetSourceCount()) return;
  // Later sources move down by one, so indices held by callers shift.
  sources_.erase(sources_.begin() + index);
}

void ParentConstraint::SetSource(int index, const ConstraintSource& source) {
  if (index < 0 || index >= GetSourceCount()) return;
  sources_[index] = source;
}

void ParentConstraint::LateUpdate() {
  if (!constraintActive || weight <= 0.f) return;
  float total = 0.f;
  Vector3 position;
  // All zeros rather than identity, which would count as an extra source.
  Quaternion rotation{0, 0, 0, 0};
  for (const ConstraintSource& source : sources_) {
    const Transform* target = source.sourceTransform.Get();
    if (!target || source.weight <= 0.f) continue;
    total += source.weight;
    position += target->TransformPoint(source.translationOffset) * source.weight;
    Quaternion turned = target->GetRotation() * source.rotationOffset;
    // Blend along the shorter arc: q and -q are the same rotation.
    if (Quaternion::Dot(turned, rotation) < 0.f)
      turned = {-turned.x, -turned.y, -turned.z, -turned.w};
    rotation = {rotation.x + turned.x * source.weight, rotation.y + turned.y * source.weight,
                rotation.z + turned.z * source.weight, rotation.w + turned.w * source.weight};
  }
  if (total <= 0.f) return;
  // Source weights are relative: 1 and 3 give shares of a quarter and three quarters.
  position /= total;
  rotation.Normalize();
  // A weight above 1 would overshoot the blended pose.
  const float share = std::min(weight, 1.f);
  Transform& transform = GetTransform();
  transform.SetPositionAndRotation(Vector3::Lerp(translationAtRest, position, share),
                                   Quaternion::Slerp(rotationAtRest, rotation, share));
}

}  // namespace vex
