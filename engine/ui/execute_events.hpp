#pragma once

#include <array>
#include <cstddef>

#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace vex::execute_events {

// Whether a component takes events now: an enabled behaviour on an active object.
inline bool ShouldSend(const Component& component) {
  if (const auto* behaviour = dynamic_cast<const Behaviour*>(&component))
    return behaviour->IsActiveAndEnabled();
  return component.GetGameObject().IsActiveInHierarchy();
}

// Calls `call` on every component of `object` that takes the event; answers whether any did.
template <class Handler, class Call>
bool ExecuteOn(GameObject* object, Call call) {
  if (!object) return false;
  // Gathered first, as weak handles: a handler may add components or destroy the others.
  std::array<Ref<Handler>, 16> handlers{};
  std::size_t count = 0;
  for (std::size_t i = 0; i < object->ComponentCount() && count < handlers.size(); ++i) {
    Component* component = object->GetComponentAt(i);
    if (auto* handler = dynamic_cast<Handler*>(component); handler && ShouldSend(*component))
      handlers[count++] = handler;
  }
  for (std::size_t i = 0; i < count; ++i) {
    if (Handler* handler = handlers[i].Get()) call(*handler);
  }
  return count > 0;
}

template <class Handler>
bool Takes(const GameObject& object) {
  for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
    Component* component = object.GetComponentAt(i);
    if (dynamic_cast<Handler*>(component) && ShouldSend(*component)) return true;
  }
  return false;
}

// The nearest object from `start` upward that takes the event.
template <class Handler>
GameObject* FindHandler(GameObject* start) {
  for (GameObject* node = start; node; node = node->GetParent()) {
    if (Takes<Handler>(*node)) return node;
  }
  return nullptr;
}

}  // namespace vex::execute_events
