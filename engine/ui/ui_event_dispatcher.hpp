#pragma once

#include <vector>

#include "engine/core/engine_system.hpp"
#include "engine/ui/pointer_event_data.hpp"

namespace vex {

struct Touch;

// Turns the frame's pointer input into UI events, per pointer, in the UI phase of the frame:
// each finger (or, with no finger down, each mouse button) is hit-tested against the canvases
// and gets down, up, click, enter, exit, begin-drag, drag and end-drag on the element it hits.
// Several fingers are independent, so a held pedal stays held while another finger steers.
class UiEventDispatcher final : public EngineSystem {
 public:
  void OnUiEvents() override;
  void OnSceneUnloading(Scene& scene) override;

 private:
  PointerEventData& Pointer(int pointerId, PointerButton button);
  void ForgetPointer(int pointerId);
  void ProcessTouch(const Touch& touch, int dragThreshold);
  void ProcessMouse(int dragThreshold);
  void ProcessPress(PointerEventData& data, const Ref<GameObject>& hit, bool pressed, bool released,
                    bool isTouch);
  void ProcessDrag(PointerEventData& data, int dragThreshold);
  void MoveEnter(PointerEventData& data, const Ref<GameObject>& hit);

  std::vector<PointerEventData> pointers_;
};

}  // namespace vex
