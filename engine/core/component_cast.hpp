#pragma once

#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"

namespace vex {

// The cast of a component to T, worked out once per class. A dynamic_cast compares type names
// for every class it passes, which costs the walks that look at many components every frame
// (the UI's draw order, a collider's body); every component of one class answers alike, so the
// answer is kept by the class's type information and the cast itself is a static one. Only for
// T that has Component as a plain (not virtual) base. Main thread only.
template <class T>
T* ComponentCast(Component* component) {
  static_assert(std::is_base_of_v<Component, T>);
  if (!component) return nullptr;
  static std::unordered_map<const std::type_info*, bool> isT;
  const auto [known, added] = isT.try_emplace(&typeid(*component), false);
  if (added) known->second = dynamic_cast<T*>(component) != nullptr;
  return known->second ? static_cast<T*>(component) : nullptr;
}

// The first component of type T on `object`, as GameObject::GetComponent finds it.
template <class T>
T* FirstComponent(const GameObject& object) {
  for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
    if (T* found = ComponentCast<T>(object.GetComponentAt(i))) return found;
  }
  return nullptr;
}

}  // namespace vex
