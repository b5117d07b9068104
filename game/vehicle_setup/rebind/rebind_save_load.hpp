#pragma once

namespace vex {

// Keeps the player's rebindings of the package's input actions across sessions: every binding
// override of the whole action set is stored as one JSON text in the key-value store.
class TORV_RebindSaveLoad {
 public:
  static void SaveBindings();
  // Replaces the overrides by the stored ones; without a stored text the defaults stay. A stored
  // text that cannot be read is dropped (one log line), so it fails only once.
  static void LoadBindings();
};

}  // namespace vex
