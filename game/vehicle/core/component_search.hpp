#pragma once

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"

namespace vex {

// Looks for a component on the direct children of an object only (the vehicle root's lazily
// found references).
class TORV_ComponentSearch {
 public:
  // The first component of type T on a direct child, in child order; none when no child has one.
  // The object itself and deeper descendants are not searched.
  template <class T>
  static T* FindInDirectChildren(const Transform& transform) {
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
      if (T* found = transform.GetChild(i)->GetGameObject().GetComponent<T>()) return found;
    }
    return nullptr;
  }
};

}  // namespace vex
