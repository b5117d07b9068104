#pragma once

#include <functional>

#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"
#include "game/menus/panel_move_tween.hpp"

namespace vex {

// Slides a panel in from an offset off the screen to its home (where it stood when the slide was
// made) and out again, in real time. "Shown" means active with its parents and not sliding out,
// so a slide-in during a slide-out turns the panel round from where it stands and ends shown; a
// second slide-in while one runs is ignored, and so is a second slide-out. Lives as long as the
// screen that owns the panel; a missing panel does nothing and calls nothing back.
class PanelSlide {
 public:
  using Callback = std::function<void()>;

  static constexpr Vector3 kDefaultOffset{-2000, 0, 0};
  // Durations and delays below the shortest move: no tween, the panel is placed at once.
  static constexpr float kUnset = -1;

  explicit PanelSlide(GameObject* panel);
  PanelSlide(GameObject* panel, float duration, float delay);
  PanelSlide(GameObject* panel, const Vector3& offset);
  PanelSlide(GameObject* panel, float duration, float delay, const Vector3& offset);
  PanelSlide(const PanelSlide&) = delete;
  PanelSlide& operator=(const PanelSlide&) = delete;

  // Ease numbers as PanelMoveTween takes them; positions are the parent's (local) or the world's.
  void SlideIn(float duration, float delay, Callback onDone, Callback onStart = nullptr,
               int ease = 0, bool local = true);
  void SlideOut(float duration, float delay, Callback onDone, int ease = 0, bool local = true);
  // With the default duration and delay, settling, in the parent's space.
  void SlideOutDefault(Callback onDone);
  // The panel's home moves with its layout (a banner lifting the buttons, for one).
  void MoveHome(const Vector3& delta) { home_ = home_ + delta; }

  bool IsShown() const;
  bool IsSliding() const { return showing_ || hiding_; }
  const Vector3& Home() const { return home_; }

 private:
  Vector3 Target(const Vector3& local, bool inLocal) const;

  Ref<GameObject> panel_;
  float duration_;
  float delay_;
  Vector3 offset_;
  Vector3 home_;
  bool showing_ = false;
  bool hiding_ = false;
  PanelMoveTween move_;
};

}  // namespace vex
