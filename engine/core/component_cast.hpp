#pragma once

#include <array>
#include <cstdint>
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
  const std::type_info* type = &typeid(*component);
  // The classes met lately answer from a small table by the address of their type information,
  // without the map's hashing; the map holds every class met.
  struct Recent {
    const std::type_info* type = nullptr;
    bool isT = false;
  };
  static std::array<Recent, 32> recent;
  Recent& slot = recent[(reinterpret_cast<std::uintptr_t>(type) * 0x9E3779B97F4A7C15u) >> 59];
  if (slot.type != type) {
    static std::unordered_map<const std::type_info*, bool> isT;
    const auto [known, added] = isT.try_emplace(type, false);
    if (added) known->second = dynamic_cast<T*>(component) != nullptr;
    slot = {type, known->second};
  }
  return slot.isT ? static_cast<T*>(component) : nullptr;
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
