#pragma once

namespace vex {

// The cues of a run's end that the results screen passes on to the scene's sound player: a
// checkpoint's or a level's bonus, the win as the completion banner starts, the results panel as
// it opens, and the confetti's celebration.
class EndScreenSounds {
 public:
  virtual ~EndScreenSounds() = default;

  virtual void PlayBonus() = 0;
  virtual void PlayWin() = 0;
  virtual void PlayResults() = 0;
  virtual void PlayCelebration() = 0;
};

}  // namespace vex
