#pragma once

namespace vex {

class BeginCountdown;
class CoreManager;
class GameEndManager;
class UIGameObjectiveInfo;

// The run's own panels on the driving HUD canvas: the three steps of the countdown, and the
// objective display with its banner and its compact twin (panels per objective type, checkpoint
// bar, checkpoint popup), the results' confetti and rate-the-game panel, and the nitro icon that
// flies to the HUD's nitro button. Built after the HUD canvas.
void BuildRunHudPanels(CoreManager& run, BeginCountdown& countdown, UIGameObjectiveInfo& objective,
                       GameEndManager& results);

}  // namespace vex
