#pragma once

#include <functional>

#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace vex {

// Fades a panel in and out through its canvas group, in real time (menus fade while the game is
// frozen). It lives on an object that stays active, so it keeps running while its panel is
// hidden. A show during a fade-out turns the fade round and ends shown; "shown" means active
// and not fading out, so a show is never swallowed by a hide still running.
class PanelFade : public Behaviour {
 public:
  using Done = std::function<void()>;

  static constexpr float kDefaultDuration = 0.18f;

  // Set in the scene: the panel (a canvas group is added when it has none) and its two alphas.
  Ref<GameObject> panel;
  float shownAlpha = 1;
  float hiddenAlpha = 0;

  // A missing panel does nothing and calls nothing back.
  void Show(float duration, float delay, Done onDone);
  void Hide(float duration, float delay, Done onDone);
  // At once, stopping any fade.
  void SetVisible(bool visible);
  bool IsShown() const;
  bool IsBusy() const { return state_ != State::Idle; }

 protected:
  void Update() override;

 private:
  enum class State { Idle, FadingIn, FadingOut };
  void Begin(State state, float duration, float delay, Done onDone);
  void Finish();
  void SetAlpha(float alpha);

  State state_ = State::Idle;
  float from_ = 0;
  float to_ = 0;
  float duration_ = 0;
  float delayLeft_ = 0;
  float elapsed_ = 0;
  Done onDone_;
};

}  // namespace vex
