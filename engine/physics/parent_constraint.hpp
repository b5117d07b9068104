#pragma once

#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"

namespace vex {

class Transform;

// One object a parent constraint follows, with its share of the blend.
struct ConstraintSource {
  Ref<Transform> sourceTransform;
  float weight = 1.f;
  Vector3 translationOffset;  // in the source's local space
  Quaternion rotationOffset;  // after the source's rotation
};

// Moves its object as if it were a child of the sources: after every LateUpdate, while active,
// the object takes the weighted blend of each source's pose (with that source's offsets), blended
// with its rest pose by `weight`. Sources that are gone or weigh nothing are skipped.
class ParentConstraint final : public Behaviour {
 public:
  bool constraintActive = false;
  float weight = 1.f;
  Vector3 translationAtRest;
  Quaternion rotationAtRest;

  int AddSource(const ConstraintSource& source);
  void RemoveSource(int index);
  int GetSourceCount() const { return static_cast<int>(sources_.size()); }
  const ConstraintSource& GetSource(int index) const { return sources_[index]; }
  void SetSource(int index, const ConstraintSource& source);

 protected:
  void LateUpdate() override;

 private:
  std::vector<ConstraintSource> sources_;
};

}  // namespace vex
