#pragma once

#include "engine/core/engine_system.hpp"

namespace vex {

// Ties the key-value store to the frame loop: what changed during a frame is committed at its
// end, and everything pending is committed when the scene changes, the game is paused or loses
// focus, and when it quits. The store registers this system the first time it changes.
class KeyValueStoreSystem final : public EngineSystem {
 public:
  void OnEndOfFrame() override;
  void OnSceneUnloading(Scene& scene) override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;
};

}  // namespace vex
