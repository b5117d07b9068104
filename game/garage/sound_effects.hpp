#pragma once

namespace vex {

// The sounds a screen plays through the scene's sound player. Screens keep a reference to it and
// skip their sound when the scene has none.
class SoundEffects {
 public:
  virtual ~SoundEffects() = default;

  virtual void PlayButtonSound() = 0;
  virtual void PlayPopupSound() = 0;
  virtual void PlayPurchaseSound() = 0;
  // One more overlapping tick of a counting cash display; the amount is not used.
  virtual void PlayCoinTick(float amount) = 0;
  // Plays the counting sound and stops it after `seconds` of real time.
  virtual void PlayCountSound(float seconds) = 0;
  virtual void PlayResultSoundA() = 0;
  virtual void PlayResultSoundB() = 0;
  virtual void PlayMenuSound() = 0;
  // The short music phrase of the end screens; silent while music is off.
  virtual void PlayMusicSting() = 0;
  // Starts or stops the looping warning sound; a level of 0 or more also sets its loudness
  // (0 stops it).
  virtual void SetLoopSound(bool on, float level) = 0;
};

}  // namespace vex
