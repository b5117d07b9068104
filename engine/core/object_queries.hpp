#pragma once

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"

namespace vex {

// Scene-wide lookups across every loaded scene (the active one, then the persistent one), in
// hierarchy order. Components of inactive objects are found only with `includeInactive`.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  for (Scene* scene : Scene::Loaded()) {
    for (std::size_t r = 0; r < scene->RootCount(); ++r) {
      GameObject* root = scene->GetRoot(r);
      if (!includeInactive && !root->IsActiveInHierarchy()) continue;
      if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
    }
  }
  return nullptr;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> found;
  for (Scene* scene : Scene::Loaded()) {
    for (std::size_t r = 0; r < scene->RootCount(); ++r) {
      GameObject* root = scene->GetRoot(r);
      if (!includeInactive && !root->IsActiveInHierarchy()) continue;
      auto more = root->GetComponentsInChildren<T>(includeInactive);
      found.insert(found.end(), more.begin(), more.end());
    }
  }
  return found;
}

}  // namespace vex
