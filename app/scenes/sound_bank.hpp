#pragma once

#include <memory>

namespace vex {

class AudioClip;
class SoundEffectsPlayer;

// The music and the sound effects of the menus and the run, synthesised until recorded ones
// come: each clip is made on its first use and shared by every scene after.
class SoundBank {
 public:
  using Clip = std::shared_ptr<AudioClip>;

  // A looping pattern of four arpeggiated chords over their bass notes.
  static const Clip& Music();
  // A short rising fanfare.
  static const Clip& MusicSting();
  // Short enveloped blips: a button, a coin counted, a panel changing.
  static const Clip& Click();
  static const Clip& CoinTick();
  static const Clip& Menu();
  // A bloop rising in pitch.
  static const Clip& Popup();
  // Rising chimes: a purchase, the celebration of a reward, and the run's two result notes.
  static const Clip& Purchase();
  static const Clip& Celebration();
  static const Clip& ResultA();
  static const Clip& ResultB();
  // An arpeggio rising to an octave, as the results panel comes in.
  static const Clip& ResultPanel();
  // A soft major chord swelling in, as the home menu opens.
  static const Clip& HomeMenu();
  // A ticking loop, while a figure counts up.
  static const Clip& Count();
  // An engine revving up, and an air brake's hiss, with a bell after each.
  static const Clip& EngineUpgrade();
  static const Clip& BrakeUpgrade();
  // A looping pulse of beeps, while the time runs low.
  static const Clip& LowTime();
  // The start countdown: a beep for each step, a higher and longer one for the last.
  static const Clip& CountdownBeep();
  static const Clip& CountdownGo();

  // Gives `player` a source under its object for every sound it plays, with its clip (the
  // music, the warning and the count loop; none plays on its own), and the car's crash clips.
  static void Equip(SoundEffectsPlayer& player);
};

}  // namespace vex
