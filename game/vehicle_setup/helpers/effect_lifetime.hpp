#pragma once

#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace vex {

class GameObject;

// Stops a one-shot effect's particle systems, at once on Stop() or after `lifetime` seconds when
// it is not stopped by hand, and removes the effect a second later.
class EffectLifetime : public Behaviour {
 public:
  static constexpr float kDestroyDelay = 1.f;

  bool manualStop = true;
  float lifetime = 5.5f;
  bool destroyAfterStop = true;
  std::vector<Ref<GameObject>> effects;
  float startTime = -100.f;
  bool alive = true;

  void Stop();

 protected:
  void Start() override;
  void Update() override;
};

// Removes its object `delay` seconds after it starts (never with a delay of 0).
class TimedDestroy : public Behaviour {
 public:
  float delay = 4.f;

 protected:
  void Start() override;
};

}  // namespace vex
