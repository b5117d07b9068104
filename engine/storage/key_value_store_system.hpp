#pragma once

#include "engine/core/engine_system.hpp"

namespace vex {

// Ties the key-value store to the frame loop: what changed during a frame is handed to the
// store's writer at its end and when the scene changes; when the game is paused, loses focus or
// quits, everything pending is written before the call returns, as the process may be stopped
// next. The store registers this system the first time it changes.
class KeyValueStoreSystem final : public EngineSystem {
 public:
  void OnEndOfFrame() override;
  void OnSceneUnloading(Scene& scene) override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;
};

}  // namespace vex
