#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_action_map.hpp"

namespace vex {

// The game's set of action maps. The player's rebindings (binding overrides) of the whole asset
// can be saved as one JSON text and loaded again:
//   {"bindings":[{"action":"Driving/Throttle","id":"<guid>","path":"<Keyboard>/k"}]}
class InputActionAsset {
 public:
  explicit InputActionAsset(std::string name) : name_(std::move(name)) {}
  InputActionAsset(const InputActionAsset&) = delete;
  InputActionAsset& operator=(const InputActionAsset&) = delete;

  const std::string& Name() const { return name_; }

  InputActionMap& AddMap(std::string name);
  InputActionMap* FindMap(std::string_view name) const;
  const std::vector<std::unique_ptr<InputActionMap>>& Maps() const { return maps_; }
  // "Map/Action", or an action name searched in every map.
  InputAction* FindAction(std::string_view nameOrPath) const;

  void Enable();
  void Disable();

  std::string SaveBindingOverridesAsJson() const;
  // Replaces the overrides by those of `json` (existing overrides are removed first). Text that
  // is not such JSON logs one warning and changes nothing; entries naming no known binding are
  // skipped. Answers whether the text was applied.
  bool LoadBindingOverridesFromJson(std::string_view json);
  void RemoveAllBindingOverrides();

 private:
  std::string name_;
  std::vector<std::unique_ptr<InputActionMap>> maps_;
};

}  // namespace vex
