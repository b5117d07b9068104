#pragma once

#include <functional>

#include "engine/core/event.hpp"

namespace vex {

class Object;

// What the HUD and the control hub read of a run and ask of it. The run manager implements it.
class RunStatus {
 public:
  using MultiplierListener = std::function<void(int multiplier)>;

  virtual ~RunStatus() = default;

  // Seconds left on the objective timer.
  virtual float TimeRemaining() const = 0;
  // Seconds the run clock has counted.
  virtual float ElapsedTime() const = 0;
  // A counter nothing sets; always 0.
  virtual int ReservedCount() const = 0;
  // Run points, truncated toward zero.
  virtual int Points() const = 0;
  virtual int ComboCount() const = 0;
  // Receivers of points multiplier changes (1, 2 or 4). A listener bound to an owner object is
  // dropped once the owner is destroyed.
  virtual ListenerId AddMultiplierListener(MultiplierListener listener,
                                           const Object* owner = nullptr) = 0;
  virtual void RemoveMultiplierListener(ListenerId listener) = 0;
  // Steps the camera view 1 -> 2 -> 3 -> 4 -> 2 and stores it.
  virtual void CycleCameraView() = 0;
};

}  // namespace vex
