#pragma once

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace vex {

class RectTransform;
class Text;

// A value pop-up at the screen edge (time in the opposite lane, time above high speed) that
// slides in while its streak lasts.
class PopUpUI : public Behaviour {
 public:
  static constexpr float kSlideTime = 0.4f;
  static constexpr float kHiddenX = 332.f;

  Ref<RectTransform> animRectTranform;
  Ref<Text> valueText;

  void ShowValue(float value);
  void Slide(bool show);

 private:
  float shownValue_ = -1.f;
};

}  // namespace vex
