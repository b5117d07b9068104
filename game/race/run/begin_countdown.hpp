#pragma once

#include <functional>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/event.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/race/common/run_timer.hpp"

namespace vex {

class Routine;

// The countdown's three step sounds, which the scene's sound player plays.
class CountdownSounds {
 public:
  virtual ~CountdownSounds() = default;
  virtual void PlayCountdownStep1() = 0;
  virtual void PlayCountdownStep2() = 0;
  virtual void PlayCountdownStep3() = 0;
};

// Counts the run in. The start comes from a timer of 3.8 s at speed 1.4 in real time (about
// 2.71 s), not from the three-step animation, which plays once per scene; later starts complete
// at once.
class BeginCountdown : public Behaviour {
 public:
  static constexpr float kLength = 3.8f;
  static constexpr float kSpeed = 1.4f;
  // Each step slides in from the right and fades in, holds, and slides out to the left.
  static constexpr float kStepOffX = 2000.f;
  static constexpr float kStepSlideSeconds = 0.4f;
  static constexpr float kStepSeconds = 1.5f;

  // Scene fields: HUD groups hidden while the steps play.
  Ref<GameObject> controller;
  Ref<GameObject> inGameUI;
  Ref<GameObject> nitroButton;
  // The first-run control choice screen, when the scene has one: while the player has not
  // chosen, the countdown leaves the start to it.
  Ref<GameObject> controlChoiceScreen;
  // The steps of the count ("3", "2", "1"), each a faded group on a sliding rectangle, and the
  // scene's sound player, which has a sound for each.
  std::vector<Ref<CanvasGroup>> countDownCG;
  std::vector<Ref<RectTransform>> countDownRect;
  Ref<CountdownSounds> soundPlayer;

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
  void PlayStepSound(int step);

  RunTimer timer_;
  Event<> completion_;
  ListenerId finishHandler_;
  bool shown_ = false;
  float firstDelay_ = 0.5f;
};

}  // namespace vex
