#pragma once

namespace vex {

// The menu's audio manager as the menu connector uses it: the click sound and the two volumes.
class IMenuSound {
 public:
  virtual ~IMenuSound() = default;
  virtual void PlayButtonSound() = 0;
  virtual void SetMusicLevel(float level) = 0;
  virtual void SetEffectsLevel(float level) = 0;
};

}  // namespace vex
