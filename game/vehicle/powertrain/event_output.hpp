#pragma once

#include <functional>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

namespace vex {

// The number one powertrain component hands to the next: a torque in newton metres.
struct TORV_Output {
  float value = 0.f;
};

// The powertrain's one-float event: listeners are wired per vehicle (engine to clutch, clutch to
// gearbox, gearbox to each driven differential) and called in the order they were added.
// Invoking allocates nothing.
class TORV_Event_Output {
 public:
  using Listener = std::function<void(const TORV_Output&)>;

  // A listener that runs while `owner` lives.
  void AddListener(const Object& owner, Listener listener) {
    listeners_.push_back({Ref<const Object>(&owner), std::move(listener)});
  }
  // Wires `receiver`'s ReceiveOutput.
  template <class Receiver>
  void AddReceiver(Receiver& receiver) {
    AddListener(receiver, [target = Ref<Receiver>(&receiver)](const TORV_Output& output) {
      if (Receiver* alive = target.Get()) alive->ReceiveOutput(output);
    });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  int GetListenerCount() const { return static_cast<int>(listeners_.size()); }

  void Invoke(const TORV_Output& output) const {
    for (const Entry& entry : listeners_) {
      if (entry.owner) entry.listener(output);
    }
  }

 private:
  struct Entry {
    Ref<const Object> owner;
    Listener listener;
  };
  std::vector<Entry> listeners_;
};

}  // namespace vex
