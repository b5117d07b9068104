#pragma once

#include "engine/ui/pointer_handlers.hpp"
#include "game/vehicle/core/ui_component.hpp"

namespace vex {

// A screen area that orbits the vehicle camera while it is dragged, and holds the orbit for the
// length of the drag.
class TORV_UI_CameraDragArea : public TORV_UIComponent, public DragHandler, public EndDragHandler {
 public:
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
};

}  // namespace vex
