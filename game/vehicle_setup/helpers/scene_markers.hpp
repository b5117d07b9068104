#pragma once

#include "engine/core/ref.hpp"
#include "engine/physics/parent_constraint.hpp"
#include "game/vehicle/core/component.hpp"

namespace vex {

// A marker a scene puts on an object to find it by; it does nothing.
class TORV_EmptyMarker : public TORV_GenericComponent {};

// Holds its object's parent constraint, and can hand its children to its own parent before it
// goes away.
class TORV_ParentConstraintHelper : public TORV_GenericComponent {
 public:
  Ref<ParentConstraint> constraint;

  // The constraint on this object, added when there is none.
  ParentConstraint& GetConstraint();
  // Moves every child to this object's parent where it stands, then removes this object.
  void ReleaseChildren();
};

}  // namespace vex
