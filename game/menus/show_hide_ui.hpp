#pragma once

#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/rect_transform.hpp"

namespace vex {

// Slides a group of UI elements out of the way (so the player can look at the car) and back.
// Each element moves along x or y to its target offset when shown and to the negated offset
// when hidden; the first element, when shown, sits just above the garage banner instead.
class ShowHideUI : public Behaviour {
 public:
  static constexpr float kMoveSeconds = 0.4f;
  static constexpr float kFirstYAboveBanner = 300;
  static constexpr float kFirstY = 180;

  // Set in the scene. The three lists go together by index; an element without an offset or
  // an axis flag stays where it is.
  Ref<GameObject> showHideUI;  // the button that hides the group
  Ref<GameObject> backButton;  // the button that brings it back
  std::vector<Ref<RectTransform>> uiRects;
  std::vector<float> uiPosList;
  std::vector<bool> isX;

  // Handlers (bound by name in the scene).
  void ShowUI();
  void HideUI();
  static void RegisterHandlers();

 private:
  void Move(std::size_t element, float to);
};

}  // namespace vex
