#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/handler_registry.hpp"
#include "engine/core/ref.hpp"

namespace vex {

// The event of a UI control (a button's click, a slider's change). Listeners come two ways:
// handlers added at run time, and calls bound by name the way a scene binds a button to a
// handler of a component (HandlerRegistry), with an optional fixed text argument. Bound calls
// run first, in the order bound; they are part of the control and are copied with it, while
// run-time handlers are not.
template <class... Args>
class UiEvent {
 public:
  struct BoundCall {
    Ref<Component> target;
    std::string member;
    std::string argument;
  };

  ListenerId AddListener(typename Event<Args...>::Handler handler) {
    return handlers_.Add(std::move(handler));
  }
  ListenerId AddListener(const Object* owner, typename Event<Args...>::Handler handler) {
    return handlers_.Add(owner, std::move(handler));
  }
  bool RemoveListener(ListenerId id) { return handlers_.Remove(id); }
  // Removes the run-time handlers; bound calls stay.
  void RemoveAllListeners() { handlers_.Clear(); }

  void Bind(Component& target, std::string member, std::string argument = "") {
    bound_.push_back({Ref<Component>(target), std::move(member), std::move(argument)});
  }
  const std::vector<BoundCall>& BoundCalls() const { return bound_; }

  std::size_t ListenerCount() const { return handlers_.ListenerCount() + bound_.size(); }

  void Invoke(Args... args) {
    for (std::size_t i = 0; i < bound_.size(); ++i) {
      // Copied: the call may bind or unbind.
      const BoundCall call = bound_[i];
      if (Component* target = call.target.Get()) {
        HandlerRegistry::Invoke(*target, call.member, call.argument);
      }
    }
    handlers_.Raise(args...);
  }

 private:
  Event<Args...> handlers_;
  std::vector<BoundCall> bound_;
};

}  // namespace vex
