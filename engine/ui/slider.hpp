#pragma once

#include "engine/core/ref.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_event.hpp"

namespace vex {

// A value between a minimum and a maximum, set by dragging along the control. The fill
// rectangle stretches from the start edge to the value and the handle sits at the value.
class Slider final : public Selectable, public InitializePotentialDragHandler, public DragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  float MinValue() const { return minValue_; }
  float MaxValue() const { return maxValue_; }
  // A range whose ends are the wrong way round is put right; the value is clamped into it.
  void SetRange(float minValue, float maxValue);
  bool WholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool whole);
  Direction GetDirection() const { return direction_; }
  void SetDirection(Direction direction);

  float Value() const { return value_; }
  // Clamped to the range (and rounded with whole numbers); raises the change event when the
  // value changes.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float NormalizedValue() const;
  void SetNormalizedValue(float normalized);
  UiEvent<float>& OnValueChanged() { return onValueChanged_; }

  RectTransform* FillRect() const { return fillRect_.Get(); }
  void SetFillRect(RectTransform* rect);
  RectTransform* HandleRect() const { return handleRect_.Get(); }
  void SetHandleRect(RectTransform* rect);

  void OnPointerDown(PointerEventData& data) override;
  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;

 private:
  float Constrain(float value) const;
  void Set(float value, bool notify);
  void ShowValue();
  void FollowPointer(const PointerEventData& data);
  bool IsHorizontal() const;
  bool IsReversed() const;

  float minValue_ = 0.f;
  float maxValue_ = 1.f;
  bool wholeNumbers_ = false;
  Direction direction_ = Direction::LeftToRight;
  float value_ = 0.f;
  Ref<RectTransform> fillRect_;
  Ref<RectTransform> handleRect_;
  UiEvent<float> onValueChanged_;
};

}  // namespace vex
