/*
 * Looks up or adds an object's parent constraint, and dissolves a grouping object while keeping
 * its children.
 */
#include "game/vehicle_setup/helpers/scene_markers.hpp"

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/physics/parent_constraint.hpp"

namespace vex {

ParentConstraint& TORV_ParentConstraintHelper::GetConstraint() {
  // The remembered constraint saves a search; once it is gone, the lookup below runs again.
  if (ParentConstraint* known = constraint.Get()) return *known;
  ParentConstraint* found = GetGameObject().GetComponent<ParentConstraint>();
  if (!found) found = GetGameObject().AddComponent<ParentConstraint>();
  constraint = found;
  return *found;
}

void TORV_ParentConstraintHelper::ReleaseChildren() {
  Transform& own = GetTransform();
  std::vector<Transform*> children;
  // The children are collected first, because reparenting shrinks the list being walked and would
  // skip some.
  for (std::size_t i = 0; i < own.ChildCount(); ++i) children.push_back(own.GetChild(i));
  for (Transform* child : children) child->SetParent(own.GetParent(), true);
  Object::Destroy(&GetGameObject());
}

}  // namespace vex
