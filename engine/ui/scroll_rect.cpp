/*
 * Everything is worked out in the viewport's own space: Measure expresses the window and the
 * content there, and the normalised position is derived from those extents whenever it is asked
 * for, not stored. Scripted scrolling and dragging both end in MoveContent, which shifts the
 * content's anchored position. The change event goes out only when the normalised position differs
 * before and after the move. OnDrag acts only between an accepted OnBeginDrag and the matching
 * OnEndDrag or a disable.
 */
#include "engine/ui/scroll_rect.hpp"

#include "engine/core/game_object.hpp"
#include "engine/math/mathf.hpp"
#include "engine/ui/pointer_event_data.hpp"
#include "engine/ui/rect_transform.hpp"

namespace vex {

RectTransform* ScrollRect::Viewport() const {
  if (RectTransform* viewport = viewport_.Get()) return viewport;
  return RectTransform::Of(GetGameObject());
}

// Fails without a content or a viewport and then leaves extents untouched, so callers must check
// the result before reading it. Only position and scale enter the sum, not rotation.
bool ScrollRect::Measure(Extents& extents) const {
  const RectTransform* content = content_.Get();
  const RectTransform* viewport = Viewport();
  if (!content || !viewport) return false;
  const Rect view = viewport->GetRect();
  const Rect own = content->GetRect();
  // The content is a child of the viewport: its rectangle in the viewport's space is its own
  // rectangle scaled and moved by its local pose.
  const Vector3& scale = content->GetTransform().GetLocalScale();
  const Vector3& at = content->GetTransform().GetLocalPosition();
  extents.viewMin = view.Min();
  extents.viewSize = view.Size();
  // XMin and YMin are measured from the content's pivot, so scale applies to them before the
  // pivot's place is added. With the pivot at 50, XMin -100, width 200 and scale 2, the content
  // starts at -150 and is 400 long.
  extents.contentMin = Vector2{at.x + own.XMin() * scale.x, at.y + own.YMin() * scale.y};
  extents.contentSize = Vector2{own.width * scale.x, own.height * scale.y};
  return true;
}

Vector2 ScrollRect::NormalizedPosition() const {
  Extents e;
  if (!Measure(e)) return {};
  const auto axis = [](float viewMin, float viewSize, float contentMin, float contentSize) {
    const float room = contentSize - viewSize;
    // Without room to scroll there is no fraction to compute, and the division could be by zero,
    // so the answer is one end or the other.
    if (room <= 0.f) return viewMin > contentMin ? 1.f : 0.f;
    return (viewMin - contentMin) / room;
  };
  return {axis(e.viewMin.x, e.viewSize.x, e.contentMin.x, e.contentSize.x),
          axis(e.viewMin.y, e.viewSize.y, e.contentMin.y, e.contentSize.y)};
}

// The horizontal and vertical switches limit dragging only; a scripted position moves both axes.
// An axis without room stays where it is.
void ScrollRect::SetNormalizedPosition(Vector2 position) {
  Extents e;
  if (!Measure(e)) return;
  const Vector2 before = NormalizedPosition();
  Vector2 offset;
  const auto axis = [](float target, float viewMin, float viewSize, float contentMin,
                       float contentSize) {
    const float room = contentSize - viewSize;
    if (room <= 0.f) return 0.f;
    // The inverse of NormalizedPosition: with the window starting at 0 and 200 units of room, a
    // target of 0.25 puts the content's start at -50.
    const float wantedMin = viewMin - Mathf::Clamp01(target) * room;
    return wantedMin - contentMin;
  };
  offset.x = axis(position.x, e.viewMin.x, e.viewSize.x, e.contentMin.x, e.contentSize.x);
  offset.y = axis(position.y, e.viewMin.y, e.viewSize.y, e.contentMin.y, e.contentSize.y);
  MoveContent(offset);
  if (!(NormalizedPosition() == before)) onValueChanged_.Invoke(NormalizedPosition());
}

void ScrollRect::SetHorizontalNormalizedPosition(float position) {
  SetNormalizedPosition({position, NormalizedPosition().y});
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
  SetNormalizedPosition({NormalizedPosition().x, position});
}

void ScrollRect::MoveContent(Vector2 offset) {
  RectTransform* content = content_.Get();
  if (!content || (offset.x == 0.f && offset.y == 0.f)) return;
  content->SetAnchoredPosition(content->AnchoredPosition() + offset);
}

void ScrollRect::ClampContent() {
  Extents e;
  if (!Measure(e)) return;
  const auto axis = [](float viewMin, float viewSize, float contentMin, float contentSize) {
    const float room = contentSize - viewSize;
    // A strip shorter than the window rests at its start edge.
    if (room <= 0.f) return viewMin - contentMin;
    const float lowest = viewMin - room;  // content min when its far end reaches the window's
    // With a window from 0 to 100 and content 300 long, the content may start anywhere from -200
    // to 0; a start at 30 gives an offset of -30.
    return Mathf::Clamp(contentMin, lowest, viewMin) - contentMin;
  };
  MoveContent({axis(e.viewMin.x, e.viewSize.x, e.contentMin.x, e.contentSize.x),
               axis(e.viewMin.y, e.viewSize.y, e.contentMin.y, e.contentSize.y)});
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  if (data.button != PointerButton::Left || !IsActiveAndEnabled()) return;
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
  // Disabling the component clears the flag, so a drag interrupted that way stays dead until a new
  // begin arrives.
  if (!dragging_ || data.button != PointerButton::Left) return;
  const RectTransform* viewport = Viewport();
  if (!viewport) return;
  // Screen pixels to the viewport's units.
  Vector2 from, to;
  if (!viewport->ScreenPointToLocalPoint(data.position - data.delta, from) ||
      !viewport->ScreenPointToLocalPoint(data.position, to))
    return;
  Vector2 offset = to - from;
  if (!horizontal_) offset.x = 0.f;
  if (!vertical_) offset.y = 0.f;
  const Vector2 before = NormalizedPosition();
  MoveContent(offset);
  // Clamping before the comparison means that pulling against an edge raises no event, and
  // listeners see the final position. It covers both axes, even one that dragging may not move.
  ClampContent();
  if (!(NormalizedPosition() == before)) onValueChanged_.Invoke(NormalizedPosition());
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
  if (data.button == PointerButton::Left) dragging_ = false;
}

}  // namespace vex
