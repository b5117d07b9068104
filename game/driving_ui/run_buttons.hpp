#pragma once

namespace vex {

// The driving scene's button handlers that the HUD's own controls and offers hand their presses
// to: the nitro button's horn, pause and nitro, the reward offers' continue and the car offer's way
// home. The driving scene's button hub (ButtonUIClick) answers them.
class RunButtons {
 public:
  virtual ~RunButtons() = default;
  virtual void HornReleased() = 0;
  virtual void GamePause() = 0;
  virtual void NitroPressed() = 0;
  virtual void NitroReleased() = 0;
  virtual void PauseToContinue() = 0;
  virtual void WinToHome() = 0;
};

}  // namespace vex
