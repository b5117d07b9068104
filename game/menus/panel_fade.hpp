#pragma once

#include <functional>

#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "game/menus/value_tween.hpp"

namespace vex {

// Fades a panel in and out through its canvas group, in real time (menus fade while the game is
// frozen), between a hidden alpha and the alpha the panel had when the fade was made. "Shown"
// means active with its parents and not fading out, so a show during a fade-out turns the fade
// round from where it stands and ends shown: a show is never swallowed by a hide still running.
// A second show while one runs is ignored, and so is a second hide. Lives as long as the screen
// that owns the panel; a missing panel does nothing and calls nothing back.
class PanelFade {
 public:
  using Done = std::function<void()>;

  // Durations and delays below the shortest tween: the alpha is set at once.
  static constexpr float kUnset = -1;

  explicit PanelFade(GameObject* panel);
  PanelFade(GameObject* panel, float hiddenAlpha);
  PanelFade(GameObject* panel, float duration, float delay);
  PanelFade(GameObject* panel, float duration, float delay, float hiddenAlpha);
  PanelFade(const PanelFade&) = delete;
  PanelFade& operator=(const PanelFade&) = delete;

  void Show(float duration, float delay, Done onDone);
  void Hide(float duration, float delay, Done onDone);
  // With the default duration and delay.
  void ShowDefault(Done onDone);
  // At once, stopping any fade.
  void SetVisible(bool visible);
  bool IsShown() const;
  bool IsBusy() const { return state_ != State::Idle; }

 private:
  enum class State { Idle, FadingIn, FadingOut };
  float CurrentAlpha() const;

  Ref<GameObject> panel_;
  float duration_;
  float delay_;
  float hiddenAlpha_;
  float shownAlpha_;
  State state_ = State::Idle;
  ValueTween fadeIn_;
  ValueTween fadeOut_;
};

}  // namespace vex
