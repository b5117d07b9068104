#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_action.hpp"

namespace vex {

class InputActionAsset;

// A named group of actions (driving, menus) that is enabled and disabled together.
class InputActionMap {
 public:
  explicit InputActionMap(std::string name) : name_(std::move(name)) {}
  InputActionMap(const InputActionMap&) = delete;
  InputActionMap& operator=(const InputActionMap&) = delete;

  const std::string& Name() const { return name_; }
  InputActionAsset* Asset() const { return asset_; }

  InputAction& AddAction(std::string name, InputActionType type = InputActionType::Button,
                         std::string expectedControlType = "");
  // The action of the name (case ignored), or nullptr.
  InputAction* FindAction(std::string_view name) const;
  const std::vector<std::unique_ptr<InputAction>>& Actions() const { return actions_; }

  void Enable();
  void Disable();
  bool IsEnabled() const { return enabled_; }

 private:
  friend class InputActionAsset;
  std::string name_;
  InputActionAsset* asset_ = nullptr;
  std::vector<std::unique_ptr<InputAction>> actions_;
  bool enabled_ = false;
};

}  // namespace vex
