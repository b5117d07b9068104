/*
 * Value changes run through Set, which constrains the value, stores it, moves the fill and handle,
 * and then notifies. Pointer input takes the same path: FollowPointer turns a screen position into
 * a fraction of the track and hands it to SetNormalizedValue. Fill and handle are placed by their
 * anchors, so they keep their proportion when their parent is resized.
 */
#include "engine/ui/slider.hpp"

#include <utility>

#include "engine/core/game_object.hpp"
#include "engine/math/mathf.hpp"
#include "engine/ui/pointer_event_data.hpp"
#include "engine/ui/rect_transform.hpp"

namespace vex {

void Slider::SetRange(float minValue, float maxValue) {
  if (minValue > maxValue) std::swap(minValue, maxValue);
  minValue_ = minValue;
  maxValue_ = maxValue;
  // Setting the current value again fits it to the new range, and raises the event if that changes
  // it.
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  Set(value_, true);
}

// The value stays the same. After a switch between horizontal and vertical, the anchors on the
// axis left behind keep their last values.
void Slider::SetDirection(Direction direction) {
  direction_ = direction;
  ShowValue();
}

float Slider::Constrain(float value) const {
  float constrained = Mathf::Clamp(value, minValue_, maxValue_);
  if (wholeNumbers_) constrained = Mathf::Round(constrained);
  return constrained;
}

void Slider::SetValue(float value) {
  Set(value, true);
}
void Slider::SetValueWithoutNotify(float value) {
  Set(value, false);
}

void Slider::Set(float value, bool notify) {
  const float constrained = Constrain(value);
  const bool changed = constrained != value_;
  value_ = constrained;
  // Runs even for an unchanged value, since the range may have moved under it, and before the
  // event, so listeners find the visuals up to date.
  ShowValue();
  if (changed && notify) onValueChanged_.Invoke(value_);
}

float Slider::NormalizedValue() const {
  return Mathf::Approximately(minValue_, maxValue_)
             ? 0.f
             : Mathf::InverseLerp(minValue_, maxValue_, value_);
}

// In a range of 0 to 10 with whole numbers, 0.34 becomes 3.4 and then 3, so the handle snaps to
// 0.3 rather than resting under the pointer.
void Slider::SetNormalizedValue(float normalized) {
  SetValue(Mathf::Lerp(minValue_, maxValue_, normalized));
}

void Slider::SetFillRect(RectTransform* rect) {
  fillRect_ = rect;
  ShowValue();
}

void Slider::SetHandleRect(RectTransform* rect) {
  handleRect_ = rect;
  ShowValue();
}

bool Slider::IsHorizontal() const {
  return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft;
}

bool Slider::IsReversed() const {
  return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
}

void Slider::ShowValue() {
  const int axis = IsHorizontal() ? 0 : 1;
  // A quarter-full right-to-left slider gives 0.75: the fill spans 0.75 to 1 and the handle sits
  // at 0.75.
  const float at = IsReversed() ? 1.f - NormalizedValue() : NormalizedValue();
  if (RectTransform* fill = fillRect_.Get()) {
    Vector2 min = fill->AnchorMin();
    Vector2 max = fill->AnchorMax();
    if (IsReversed()) {
      (axis == 0 ? min.x : min.y) = at;
      (axis == 0 ? max.x : max.y) = 1.f;
    } else {
      (axis == 0 ? min.x : min.y) = 0.f;
      (axis == 0 ? max.x : max.y) = at;
    }
    fill->SetAnchors(min, max);
  }
  if (RectTransform* handle = handleRect_.Get()) {
    Vector2 min = handle->AnchorMin();
    Vector2 max = handle->AnchorMax();
    (axis == 0 ? min.x : min.y) = at;
    (axis == 0 ? max.x : max.y) = at;
    // Equal anchors keep the handle from stretching along the axis. SetAnchors preserves its
    // anchored position, so the handle travels with them.
    handle->SetAnchors(min, max);
  }
}

void Slider::FollowPointer(const PointerEventData& data) {
  // The track is the rectangle the handle (or fill) moves in, else the slider itself.
  const RectTransform* track = nullptr;
  for (const RectTransform* part : {handleRect_.Get(), fillRect_.Get()}) {
    if (!part) continue;
    if (const GameObject* parent = part->GetGameObject().GetParent()) {
      track = RectTransform::Of(*parent);
      if (track) break;
    }
  }
  if (!track) track = RectTransform::Of(GetGameObject());
  if (!track) return;
  Vector2 local;
  if (!track->ScreenPointToLocalPoint(data.position, local)) return;
  const Rect rect = track->GetRect();
  const float size = IsHorizontal() ? rect.width : rect.height;
  // A flat track would mean dividing by zero below.
  if (size <= 0.f) return;
  float normalized =
      IsHorizontal() ? (local.x - rect.XMin()) / size : (local.y - rect.YMin()) / size;
  // A pointer past either end holds the value at that end. On a track 200 wide with a central
  // pivot, local x 50 gives 0.75, or 0.25 once reversed.
  normalized = Mathf::Clamp01(normalized);
  if (IsReversed()) normalized = 1.f - normalized;
  SetNormalizedValue(normalized);
}

void Slider::OnPointerDown(PointerEventData& data) {
  Selectable::OnPointerDown(data);
  if (data.button != PointerButton::Left || !IsInteractable()) return;
  FollowPointer(data);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) {
  // The dispatcher turns the threshold back on at each press, so this must be cleared every time;
  // the drag then starts with the first movement.
  data.useDragThreshold = false;
}

void Slider::OnDrag(PointerEventData& data) {
  if (data.button != PointerButton::Left || !IsInteractable()) return;
  FollowPointer(data);
}

}  // namespace vex
