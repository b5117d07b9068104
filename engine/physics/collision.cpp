/*
 * Looks up the other collider's object on each call, giving nullptr when the reference is empty.
 */
#include "engine/physics/collision.hpp"

#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"

namespace vex {

GameObject* Collision::GetGameObject() const {
  Collider* other = other_.Get();
  return other ? &other->GetGameObject() : nullptr;
}

}  // namespace vex
