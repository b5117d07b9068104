#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/input/control_path.hpp"
#include "engine/input/input_binding.hpp"
#include "engine/math/vector2.hpp"

namespace vex {

class InputAction;
class InputActionMap;
class RebindingOperation;

enum class InputActionType { Button, Value };
enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

// What an action's callbacks receive.
struct InputActionContext {
  InputAction& action;
  InputActionPhase phase;
  float ReadFloat() const;
  Vector2 ReadVector2() const;
};

// A named input of the game (accelerate, look, shift up) bound to one or more controls. While
// enabled it reads its bindings once per frame (after the devices are sampled) and raises
// started / performed / canceled: a button action starts and performs when its control passes
// the press point (0.5) and cancels when it falls back; a value action performs on every change
// of a non-zero value and cancels at zero. Among several bindings the strongest one counts.
class InputAction {
 public:
  explicit InputAction(std::string name, InputActionType type = InputActionType::Button,
                       std::string expectedControlType = "");
  ~InputAction();
  InputAction(const InputAction&) = delete;
  InputAction& operator=(const InputAction&) = delete;

  const std::string& Name() const { return name_; }
  const std::string& Id() const { return id_; }
  InputActionType Type() const { return type_; }
  // The control type a rebinding waits for ("Button", "Vector2", "Axis"); may be empty.
  const std::string& ExpectedControlType() const { return expectedControlType_; }
  InputActionMap* Map() const { return map_; }

  // Adds a binding to a control path and answers its index. An empty id is derived from the
  // action's place (map, name, index), so it stays the same from run to run.
  int AddBinding(std::string path, std::string groups = "", std::string id = "");
  // Adds a composite ("1DAxis" or "2DVector") and answers its index; add its parts right after
  // it with AddCompositePart.
  int AddComposite(std::string kind, std::string id = "");
  int AddCompositePart(std::string partName, std::string path, std::string id = "");
  const std::vector<InputBinding>& Bindings() const { return bindings_; }
  // The index of the binding with the id, or -1.
  int FindBinding(std::string_view id) const;

  void Enable();
  void Disable();
  bool IsEnabled() const { return enabled_; }
  InputActionPhase Phase() const { return phase_; }

  float ReadFloat() const { return value_.y == 0.f ? value_.x : value_.Magnitude(); }
  Vector2 ReadVector2() const { return value_; }
  bool IsPressed() const { return pressed_; }
  bool WasPressedThisFrame() const { return pressedThisFrame_; }
  bool WasReleasedThisFrame() const { return releasedThisFrame_; }

  Event<const InputActionContext&> started;
  Event<const InputActionContext&> performed;
  Event<const InputActionContext&> canceled;

  // Rebinding. Each change raises the "bound controls changed" notification (InputActions).
  void ApplyBindingOverride(int index, std::string path);
  void RemoveBindingOverride(int index);
  void RemoveAllBindingOverrides();

  // What a player reads for a binding; a composite joins its parts with '/'. `deviceLayout` and
  // `controlPath` (when given) get the device layout and the control of a plain binding (the
  // connected pad's own layout when it is based on the binding's), empty for a composite.
  std::string GetBindingDisplayString(int index, std::string* deviceLayout = nullptr,
                                      std::string* controlPath = nullptr) const;

  // An interactive rebinding of the binding at `index`, configured but not started.
  std::shared_ptr<RebindingOperation> PerformInteractiveRebinding(int index);

  // Reads the bindings and raises the callbacks; called once per frame by the input system.
  void Evaluate();

 private:
  friend class InputActionMap;
  void SetMap(InputActionMap* map);
  void DeriveIds();
  void ResolvePaths();
  Vector2 ReadComposite(std::size_t& index) const;
  void Raise(Event<const InputActionContext&>& event, InputActionPhase phase);
  void NotifyBindingsChanged();
  bool ValidIndex(int index) const {
    return index >= 0 && index < static_cast<int>(bindings_.size());
  }

  std::string name_;
  std::string id_;
  InputActionType type_;
  std::string expectedControlType_;
  InputActionMap* map_ = nullptr;
  std::vector<InputBinding> bindings_;
  std::vector<bool> derivedIds_;
  std::vector<ControlPath> resolved_;  // parsed effective paths, parallel to bindings_
  bool enabled_ = false;
  InputActionPhase phase_ = InputActionPhase::Disabled;
  Vector2 value_;
  bool pressed_ = false;
  bool pressedThisFrame_ = false;
  bool releasedThisFrame_ = false;
};

}  // namespace vex
