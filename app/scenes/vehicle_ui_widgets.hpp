#pragma once

#include <string>
#include <vector>

#include "engine/math/vector2.hpp"

namespace vex {

class Dropdown;
class GameObject;

namespace vehicle_ui {

// A full-screen holder without a backdrop: it draws nothing and takes no touches itself.
GameObject* AddLayer(const std::string& name, GameObject& parent);

// A dropdown: a caption that shows the chosen option and opens the list of options under it
// when tapped; tapping an option chooses it and closes the list.
Dropdown* AddDropdown(const std::string& name, GameObject& parent, Vector2 position,
                      const std::vector<std::string>& options);

}  // namespace vehicle_ui
}  // namespace vex
