#pragma once

#include <functional>

#include "engine/core/behaviour.hpp"
#include "engine/core/event.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "game/race/run/run_timer.hpp"

namespace vex {

class Routine;

// Counts the run in. The start comes from a timer of 3.8 s at speed 1.4 in real time (about
// 2.71 s), not from the three-step animation, which plays once per scene; later starts complete
// at once.
class BeginCountdown : public Behaviour {
 public:
  static constexpr float kLength = 3.8f;
  static constexpr float kSpeed = 1.4f;

  // Scene fields: HUD groups hidden while the steps play.
  Ref<GameObject> controller;
  Ref<GameObject> inGameUI;
  Ref<GameObject> nitroButton;
  // The first-run control choice screen, when the scene has one: while the player has not
  // chosen, the countdown leaves the start to it.
  Ref<GameObject> controlChoiceScreen;

  BeginCountdown();
  ~BeginCountdown() override;

  // Listeners run once, when the count ends, and are then forgotten.
  ListenerId AddCompletionListener(std::function<void()> listener);
  void RemoveCompletionListener(ListenerId listener);
  void BeginCounting();
  void StopCounting();

  static bool& FinishedOnce();
  bool IsCounting() const { return timer_.IsRunning(); }
  // Set by the run manager when this run plays the nitro tutorial at the end of the count.
  bool nitroTutorial = false;

 private:
  void Finish();
  Routine Animate();

  RunTimer timer_;
  Event<> completion_;
  ListenerId finishHandler_;
  bool shown_ = false;
  float firstDelay_ = 0.5f;
};

}  // namespace vex
