/*
 * Stores the enabled flag and tells LifeCycle of each change.
 */
#include "engine/core/behaviour.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/life_cycle.hpp"

namespace vex {

Behaviour::~Behaviour() = default;

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  LifeCycle::OnEnabledChanged(*this);
}

bool Behaviour::IsActiveAndEnabled() const {
  // IsAttached is tested first because GetGameObject dereferences a null pointer when unattached.
  return enabled_ && IsAttached() && GetGameObject().IsActiveInHierarchy();
}

}  // namespace vex
