#pragma once

namespace vex {

class BeginCountdown;
class GameEndManager;
class UIGameObjectiveInfo;

// The run's own panels on the driving HUD canvas: the three steps of the countdown, and the
// objective display with its compact twin (panels per objective type, checkpoint bar, checkpoint
// popup), and the results' confetti and rate-the-game panel. Built after the HUD canvas.
void BuildRunHudPanels(BeginCountdown& countdown, UIGameObjectiveInfo& objective,
                       GameEndManager& results);

}  // namespace vex
