/*
 * Turns the current input state into pointer callbacks: each pointer is hit-tested, then its press
 * or release, hover and drag are worked out in turn. What must survive between calls sits in
 * pointers_, one entry per pointer id; a touch's entry goes when the finger lifts, while mouse
 * entries stay until a scene unloads. Touches take precedence, and the mouse is read only when
 * there are none. Handlers can destroy objects at any step, so targets are held as weak references
 * and looked up again after calls.
 */
#include "engine/ui/ui_event_dispatcher.hpp"

#include <algorithm>

#include "engine/input/input_state.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/execute_events.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/pointer_handlers.hpp"
#include "engine/ui/ui_raycast.hpp"

namespace vex {
namespace {

using execute_events::ExecuteOn;
using execute_events::FindHandler;

// Negative ids keep the mouse buttons apart from fingers, whose ids are accepted from 0 upwards.
constexpr int kMouseIds[InputState::kMouseButtons] = {-1, -2, -3};
constexpr PointerButton kMouseButtons[InputState::kMouseButtons] = {
    PointerButton::Left, PointerButton::Right, PointerButton::Middle};

GameObject* HitAt(Vector2 position) {
  Graphic* graphic = UiRaycast::TopmostAt(position);
  return graphic ? &graphic->GetGameObject() : nullptr;
}

}  // namespace

// The button matters only when the entry is created. The reference is good until an entry is added
// to or removed from pointers_, so don't keep it across either.
PointerEventData& UiEventDispatcher::Pointer(int pointerId, PointerButton button) {
  for (auto& data : pointers_) {
    if (data.pointerId == pointerId) return data;
  }
  PointerEventData data;
  data.pointerId = pointerId;
  data.button = button;
  pointers_.push_back(data);
  return pointers_.back();
}

void UiEventDispatcher::ForgetPointer(int pointerId) {
  std::erase_if(pointers_, [&](const PointerEventData& d) { return d.pointerId == pointerId; });
}

void UiEventDispatcher::OnUiEvents() {
  const EventSystem* eventSystem = EventSystem::Current();
  if (!eventSystem) return;
  const int threshold = eventSystem->PixelDragThreshold();
  const InputState& input = InputState::Get();
  if (!input.Touches().empty()) {
    for (const Touch& touch : input.Touches()) {
      // A negative finger id would share its pointer state with a mouse button.
      if (touch.fingerId >= 0) ProcessTouch(touch, threshold);
    }
  } else if (input.MousePresent()) {
    ProcessMouse(threshold);
  }
}

void UiEventDispatcher::OnSceneUnloading(Scene&) {
  // Presses, hovers and drags in progress are dropped without any up, exit or end callbacks.
  pointers_.clear();
}

void UiEventDispatcher::ProcessTouch(const Touch& touch, int dragThreshold) {
  const bool pressed = touch.phase == TouchPhase::Began;
  const bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
  // A finger acts as the left button, so controls that test for Left respond to touch.
  PointerEventData& data = Pointer(touch.fingerId, PointerButton::Left);
  data.delta = pressed ? Vector2{} : touch.deltaPosition;
  data.position = touch.position;
  // A weak handle: the handlers called in between may destroy what was hit.
  const Ref<GameObject> hit = HitAt(data.position);
  ProcessPress(data, hit, pressed, released, true);
  // ProcessPress has already ended the press, drag and hover, so the entry can go. Movement
  // reported together with the release is not dragged.
  if (released) {
    ForgetPointer(touch.fingerId);
    return;
  }
  MoveEnter(data, hit);
  ProcessDrag(data, dragThreshold);
}

void UiEventDispatcher::ProcessMouse(int dragThreshold) {
  const InputState& input = InputState::Get();
  const Vector2 position = input.MousePosition();
  // One hit test serves all three buttons.
  const Ref<GameObject> hit = HitAt(position);
  for (int b = 0; b < InputState::kMouseButtons; ++b) {
    PointerEventData& data = Pointer(kMouseIds[b], kMouseButtons[b]);
    data.delta = position - data.position;
    data.position = position;
    ProcessPress(data, hit, input.MousePressed(b), input.MouseReleased(b), false);
    // One hover for the mouse, carried by the left button's pointer.
    if (b == 0) MoveEnter(data, hit);
    ProcessDrag(data, dragThreshold);
  }
}

void UiEventDispatcher::ProcessPress(PointerEventData& data, const Ref<GameObject>& hit,
                                     bool pressed, bool released, bool isTouch) {
  if (pressed) {
    data.eligibleForClick = true;
    data.delta = {};
    data.dragging = false;
    data.useDragThreshold = true;
    data.used = false;
    data.pressPosition = data.position;
    // A finger has no hover before it lands, so enter callbacks are sent here, ahead of the down.
    if (isTouch) MoveEnter(data, hit);
    // A press anywhere but on the selected control takes the selection away (a text field
    // stops taking typed text); a control that takes the selection selects itself on its down.
    if (EventSystem* events = EventSystem::Current();
        events && FindHandler<SelectHandler>(hit.Get()) != events->CurrentSelectedGameObject())
      events->SetSelectedGameObject(nullptr);
    GameObject* downTarget = FindHandler<PointerDownHandler>(hit.Get());
    // Stored before the call so that the down handler can already read it.
    data.pointerPress = downTarget;
    ExecuteOn<PointerDownHandler>(downTarget,
                                  [&](PointerDownHandler& h) { h.OnPointerDown(data); });
    // Something that only takes clicks still counts as pressed.
    if (!downTarget) data.pointerPress = FindHandler<PointerClickHandler>(hit.Get());
    data.rawPointerPress = hit;
    // Found separately from the press target, and the two may differ: pressing a button inside a
    // scrolling list can press the button and drag the list.
    data.pointerDrag = FindHandler<DragHandler>(hit.Get());
    ExecuteOn<InitializePotentialDragHandler>(
        data.pointerDrag.Get(),
        [&](InitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
  }
  // Not an else: a press and release reported together run both halves, so a quick tap still
  // clicks.
  if (!released) return;
  ExecuteOn<PointerUpHandler>(data.pointerPress.Get(),
                              [&](PointerUpHandler& h) { h.OnPointerUp(data); });
  // Looked up again because the up handler may have destroyed the target.
  GameObject* pressTarget = data.pointerPress.Get();
  // A click needs the release to land on the same handler as the press; pressing one button and
  // letting go over another clicks neither.
  if (pressTarget && data.eligibleForClick &&
      FindHandler<PointerClickHandler>(hit.Get()) == pressTarget) {
    ExecuteOn<PointerClickHandler>(pressTarget,
                                   [&](PointerClickHandler& h) { h.OnPointerClick(data); });
  }
  if (data.dragging) {
    ExecuteOn<EndDragHandler>(data.pointerDrag.Get(),
                              [&](EndDragHandler& h) { h.OnEndDrag(data); });
  }
  // Cleared only after the up, click and end-drag callbacks, which may still read these fields.
  data.pointerPress = nullptr;
  data.rawPointerPress = nullptr;
  data.pointerDrag = nullptr;
  data.dragging = false;
  data.eligibleForClick = false;
  // An empty reference means nothing is hit, so everything the finger was over gets its exit.
  if (isTouch) MoveEnter(data, Ref<GameObject>());
}

void UiEventDispatcher::ProcessDrag(PointerEventData& data, int dragThreshold) {
  if (!data.pointerDrag) return;
  const bool moving = data.delta.SqrMagnitude() > 0.f;
  if (!moving) return;
  if (!data.dragging) {
    const float threshold = static_cast<float>(dragThreshold);
    // Squared lengths avoid a square root: with a threshold of 10, a move of 6 by 8 gives 100
    // against 100 and starts the drag.
    const bool farEnough =
        (data.position - data.pressPosition).SqrMagnitude() >= threshold * threshold;
    if (data.useDragThreshold && !farEnough) return;
    ExecuteOn<BeginDragHandler>(data.pointerDrag.Get(),
                                [&](BeginDragHandler& h) { h.OnBeginDrag(data); });
    data.dragging = true;
  }
  // A drag of something other than the pressed element takes the press away: no click.
  GameObject* pressTarget = data.pointerPress.Get();
  // Clearing the press makes this happen once, and the later release has no target left for a
  // second up.
  if (pressTarget && pressTarget != data.pointerDrag.Get()) {
    ExecuteOn<PointerUpHandler>(pressTarget, [&](PointerUpHandler& h) { h.OnPointerUp(data); });
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
  }
  // The frame that begins a drag also delivers its first movement.
  ExecuteOn<DragHandler>(data.pointerDrag.Get(), [&](DragHandler& h) { h.OnDrag(data); });
}

void UiEventDispatcher::MoveEnter(PointerEventData& data, const Ref<GameObject>& hitRef) {
  // What was hit went in this frame's handlers: the next frame hit-tests again.
  if (hitRef.RawToken() && !hitRef) return;
  GameObject* hit = hitRef.Get();
  GameObject* previous = data.pointerEnter.Get();
  // No previous element but a filled list means the element was destroyed while hovered; its
  // surviving parents may still need exits.
  if (previous == hit && (previous || data.hovered.empty())) return;
  const auto inside = [](const std::vector<Ref<GameObject>>& chain, GameObject* node) {
    return std::any_of(chain.begin(), chain.end(),
                       [node](const Ref<GameObject>& held) { return held.Get() == node; });
  };
  std::vector<Ref<GameObject>> now;
  // Parents count as hovered along with the element, from the hit up to the root.
  for (GameObject* node = hit; node; node = node->GetParent()) now.emplace_back(node);
  // The old list, not the old element's parents: the element may be gone, its parents not.
  const std::vector<Ref<GameObject>> before = std::move(data.hovered);
  // The new state is in place before any callback runs, and the loops walk local lists that
  // handlers cannot alter.
  data.hovered = now;
  data.pointerEnter = hit;
  // Exits go out before enters, and objects in both lists get neither. Moving between two buttons
  // on one panel exits the first and enters the second, while the panel hears nothing.
  for (const Ref<GameObject>& held : before) {
    GameObject* node = held.Get();
    if (!node || inside(now, node)) continue;
    ExecuteOn<PointerExitHandler>(node, [&](PointerExitHandler& h) { h.OnPointerExit(data); });
  }
  for (const Ref<GameObject>& held : now) {
    GameObject* node = held.Get();
    if (!node || inside(before, node)) continue;
    ExecuteOn<PointerEnterHandler>(node, [&](PointerEnterHandler& h) { h.OnPointerEnter(data); });
  }
}

}  // namespace vex
