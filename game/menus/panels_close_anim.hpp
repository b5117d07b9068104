#pragma once

#include <string>

#include "engine/anim/tween_animation.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace vex {

class GameObject;
class TweenAnimation;

// Closes a panel with its opening animation played backwards, then hides it once the animation
// has had its time. A panel that is not shown is left as it is.
class PanelsCloseAnim : public Behaviour {
 public:
  static constexpr float kCloseSeconds = 0.45f;

  Ref<TweenAnimation> tween;  // the panel's opening animation; the panel is its object
  std::string tweenId;

  // Waits in game time.
  void Close() { Begin(false); }
  // Waits in real time, for panels shown while the run is paused or slowed.
  void CloseRealtime() { Begin(true); }

 private:
  void Begin(bool realtime);
  GameObject* Panel();
  Routine HideAfter(bool realtime);
};

// The pause panel's closing: always in real time, since the run is paused while it shows.
class pausePanelCloseAnim : public PanelsCloseAnim {
 public:
  void Close() { CloseRealtime(); }
};

}  // namespace vex
