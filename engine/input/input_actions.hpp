#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.hpp"

namespace vex {

class InputAction;
class InputActionAsset;
class InputActionMap;
class RebindingOperation;

enum class InputActionChangeKind { BoundControlsChanged };

// What changed: the changed object is the action when `action` is set, else the map when `map`
// is set, else the asset. The pointers are valid during the notification only.
struct InputActionChange {
  InputActionChangeKind kind = InputActionChangeKind::BoundControlsChanged;
  InputAction* action = nullptr;
  InputActionMap* map = nullptr;
  InputActionAsset* asset = nullptr;
};

// The process-wide side of input actions: the enabled actions, which the input system reads
// every frame, the running rebinding operations, and the change notification.
class InputActions {
 public:
  static Event<const InputActionChange&>& OnActionChange();

  // Engine side.
  static void Register(InputAction& action);
  static void Unregister(InputAction& action);
  static void TrackRebinding(const std::shared_ptr<RebindingOperation>& operation);
  // Evaluates every enabled action and polls the running rebindings (once per frame).
  static void Update();
};

}  // namespace vex
