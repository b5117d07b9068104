#include "engine/ui/event_system.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/engine_system.hpp"
#include "engine/core/static_state.hpp"
#include "engine/input/input_state.hpp"
#include "engine/ui/execute_events.hpp"
#include "engine/ui/pointer_handlers.hpp"
#include "engine/ui/ui_event_dispatcher.hpp"
#include "engine/ui/ui_raycast.hpp"

namespace vex {
namespace {

// Raw pointers to enabled components: each one leaves in its OnDisable.
std::vector<EventSystem*>& Enabled() {
  static std::vector<EventSystem*>* enabled = [] {
    auto* created = new std::vector<EventSystem*>();  // outlives static teardown
    StaticState::RegisterReset([] { enabled->clear(); });
    return created;
  }();
  return *enabled;
}

}  // namespace

EventSystem* EventSystem::Current() {
  const auto& enabled = Enabled();
  return enabled.empty() ? nullptr : enabled.back();
}

void EventSystem::OnEnable() {
  Enabled().push_back(this);
  EngineSystems::Get<UiEventDispatcher>();
}

void EventSystem::OnDisable() {
  std::erase(Enabled(), this);
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
  // A handler that selects again while the selection changes is ignored, as it would loop.
  if (selecting_ || object == selected_.Get()) return;
  selecting_ = true;
  GameObject* old = selected_.Get();
  selected_ = object;
  execute_events::ExecuteOn<DeselectHandler>(old, [](DeselectHandler& h) { h.OnDeselect(); });
  execute_events::ExecuteOn<SelectHandler>(object, [](SelectHandler& h) { h.OnSelect(); });
  selecting_ = false;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  const InputState& input = InputState::Get();
  if (pointerId >= 0) {
    for (const Touch& touch : input.Touches()) {
      if (touch.fingerId == pointerId) return UiRaycast::TopmostAt(touch.position) != nullptr;
    }
    return false;
  }
  return input.MousePresent() && UiRaycast::TopmostAt(input.MousePosition()) != nullptr;
}

}  // namespace vex
