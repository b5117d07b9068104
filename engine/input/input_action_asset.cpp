/*
 * Keeps the action maps of one asset and converts the player's binding overrides to and from JSON.
 * Lookups ignore case and walk the maps in the order they were added, so the first match wins.
 * Saving gathers the overridden bindings map by map; loading matches entries back by binding id
 * and touches the current overrides after the whole text has been read.
 */
#include "engine/input/input_action_asset.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/input/ignore_case.hpp"
#include "engine/input/input_actions.hpp"

namespace vex {
namespace {

// One matched entry waiting to be applied. The action pointer is borrowed from its map, so it must
// not outlive the load call.
struct LoadedOverride {
  InputAction* action;
  int index;
  std::string path;
};

}  // namespace

InputActionMap& InputActionAsset::AddMap(std::string name) {
  maps_.push_back(std::make_unique<InputActionMap>(std::move(name)));
  maps_.back()->asset_ = this;
  return *maps_.back();
}

InputActionMap* InputActionAsset::FindMap(std::string_view name) const {
  for (const auto& map : maps_) {
    if (EqualsIgnoringCase(map->Name(), name)) return map.get();
  }
  return nullptr;
}

InputAction* InputActionAsset::FindAction(std::string_view nameOrPath) const {
  // The first slash splits: "Menu/Open/Alt" looks in map "Menu" for action "Open/Alt". An unknown
  // map gives nullptr, with no search of the other maps.
  const auto slash = nameOrPath.find('/');
  if (slash != std::string_view::npos) {
    const InputActionMap* map = FindMap(nameOrPath.substr(0, slash));
    return map ? map->FindAction(nameOrPath.substr(slash + 1)) : nullptr;
  }
  for (const auto& map : maps_) {
    if (InputAction* action = map->FindAction(nameOrPath)) return action;
  }
  return nullptr;
}

void InputActionAsset::Enable() {
  for (const auto& map : maps_) map->Enable();
}

void InputActionAsset::Disable() {
  for (const auto& map : maps_) map->Disable();
}

std::string InputActionAsset::SaveBindingOverridesAsJson() const {
  nlohmann::json bindings = nlohmann::json::array();
  for (const auto& map : maps_) {
    for (const auto& action : map->Actions()) {
      for (const InputBinding& binding : action->Bindings()) {
        if (!binding.HasOverride()) continue;
        bindings.push_back({{"action", map->Name() + "/" + action->Name()},
                            {"id", binding.id},
                            {"path", binding.overridePath}});
      }
    }
  }
  return nlohmann::json{{"bindings", bindings}}.dump();
}

bool InputActionAsset::LoadBindingOverridesFromJson(std::string_view json) {
  // Read everything first, so that bad text never leaves the overrides half replaced.
  std::vector<LoadedOverride> loaded;
  // With exceptions off, malformed text comes back as a discarded value. The checks below run in
  // this order because a const json must not be indexed by a missing key.
  const nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object() || !parsed.contains("bindings") ||
      !parsed["bindings"].is_array()) {
    Log::Warning("Input binding overrides of {} are not readable; keeping the current ones", name_);
    return false;
  }
  for (const auto& entry : parsed["bindings"]) {
    if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string() ||
        !entry.contains("path") || !entry["path"].is_string()) {
      Log::Warning("Input binding overrides of {}: an entry without id or path is skipped", name_);
      continue;
    }
    const std::string id = entry["id"];
    bool found = false;
    for (const auto& map : maps_) {
      for (const auto& action : map->Actions()) {
        // The search goes on after a match, so an id present in several actions is overridden in
        // each of them.
        const int index = action->FindBinding(id);
        if (index >= 0) {
          loaded.push_back({action.get(), index, entry["path"]});
          found = true;
        }
      }
    }
    if (!found) Log::Warning("Input binding override for unknown binding {} is skipped", id);
  }
  // An empty "bindings" array passes the checks too, so loading it just removes the current
  // overrides.
  RemoveAllBindingOverrides();
  for (auto& item : loaded) item.action->ApplyBindingOverride(item.index, std::move(item.path));
  InputActionChange change;
  // With action and map left null, listeners take the whole asset as changed.
  change.asset = this;
  InputActions::OnActionChange().Raise(change);
  return true;
}

void InputActionAsset::RemoveAllBindingOverrides() {
  for (const auto& map : maps_) {
    for (const auto& action : map->Actions()) action->RemoveAllBindingOverrides();
  }
}

}  // namespace vex
