#pragma once

#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace vex {

// Sits on a scene object with many static child meshes and, when it is created, merges them
// into one mesh per distinct material set, each put on a target object of its own; the source
// renderers are switched off. The scene then draws a few large meshes instead of many small
// ones. The work is done once.
class SceneMeshCombiner : public Behaviour {
 public:
  bool combineOnCreate = false;
  // Negates the targets' x and y scale after combining.
  bool mirror = false;
  // One target per material set, in the order the sets are first met.
  std::vector<Ref<GameObject>> targets;

 protected:
  void Awake() override;

 private:
  void Combine();
};

// A second combiner type with the same fields and behaviour, for scenes that carry two.
class MeshCombinerTwin final : public SceneMeshCombiner {};

}  // namespace vex
