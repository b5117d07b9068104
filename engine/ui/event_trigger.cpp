#include "engine/ui/event_trigger.hpp"

namespace vex {

ListenerId EventTrigger::Add(EventTriggerType type, Handler handler) {
  if (type == EventTriggerType::Count) return {};
  return Handlers(type).Add(std::move(handler));
}

bool EventTrigger::Remove(EventTriggerType type, ListenerId id) {
  return type != EventTriggerType::Count && Handlers(type).Remove(id);
}

std::size_t EventTrigger::HandlerCount(EventTriggerType type) const {
  if (type == EventTriggerType::Count) return 0;
  return handlers_[static_cast<std::size_t>(type)].ListenerCount();
}

}  // namespace vex
