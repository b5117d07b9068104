#pragma once

#include <string>

#include "engine/core/behaviour.hpp"

namespace vex {

// A button that loads the scene named in the scene; with no name it does nothing.
class SceneLoadButton : public Behaviour {
 public:
  // Registers the handlers the scenes' controls bind by name.
  static void RegisterHandlers();
  std::string sceneName;

  void OnClick();
};

}  // namespace vex
