#pragma once

#include <string>

#include "engine/core/behaviour.hpp"

namespace vex {

// A scene's panel for the hub's short messages ("not enough gold", "no connection"): a panel
// whose first child holds the text element. The hub shows the message panel of the scene that
// is open when a message comes; the panel's own button closes it.
class MessagePanel : public Behaviour {
 public:
  // Activates the panel with `text` in the text element of its first child.
  void Show(std::string text);
  // Handler (bound by name to the panel's close button).
  void Close();
  static void RegisterHandlers();
};

}  // namespace vex
