#pragma once

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/vector2.hpp"
#include "engine/ui/pointer_handlers.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_event.hpp"

namespace vex {

// A window (the viewport) onto a larger strip of content that the player drags. The normalised
// position is 0..1 on each axis: 0 shows the left or bottom end of the content, 1 the right or
// top end. The content stays within the viewport's edges.
class ScrollRect final : public Behaviour,
                         public BeginDragHandler,
                         public DragHandler,
                         public EndDragHandler {
 public:
  RectTransform* Content() const { return content_.Get(); }
  void SetContent(RectTransform* content) { content_ = content; }
  // The visible window; the scroll rect's own rectangle when none is set. The content must be
  // a child of it.
  RectTransform* Viewport() const;
  void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
  bool Horizontal() const { return horizontal_; }
  void SetHorizontal(bool scrolls) { horizontal_ = scrolls; }
  bool Vertical() const { return vertical_; }
  void SetVertical(bool scrolls) { vertical_ = scrolls; }

  Vector2 NormalizedPosition() const;
  void SetNormalizedPosition(Vector2 position);
  float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float position);
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  void SetVerticalNormalizedPosition(float position);
  UiEvent<Vector2>& OnValueChanged() { return onValueChanged_; }
  bool IsDragging() const { return dragging_; }

  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;

 protected:
  void OnDisable() override { dragging_ = false; }

 private:
  struct Extents {
    Vector2 viewMin, viewSize, contentMin, contentSize;
  };
  bool Measure(Extents& extents) const;
  void MoveContent(Vector2 offset);
  void ClampContent();

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  bool dragging_ = false;
  UiEvent<Vector2> onValueChanged_;
};

}  // namespace vex
