#pragma once

#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace vex {

// The player car's objects that belong to each presentation: the interior, the outside views,
// the hood view, the parts hidden in the garage, and the parts shared by the outside views.
class ViewObjectSets : public Behaviour {
 public:
  void ShowInteriorSet();
  void ShowOutsideSet();
  void ShowHoodSet();
  void HideForShowroom();

  std::vector<Ref<GameObject>> interiorSet;
  std::vector<Ref<GameObject>> outsideSet;
  std::vector<Ref<GameObject>> hoodSet;
  std::vector<Ref<GameObject>> showroomHiddenSet;
  std::vector<Ref<GameObject>> commonSet;
};

}  // namespace vex
