#pragma once

namespace vex {

class BeginCountdown;
class UIGameObjectiveInfo;

// The run's own panels on the driving HUD canvas: the three steps of the countdown, and the
// objective display with its compact twin (panels per objective type, checkpoint bar, checkpoint
// popup). Built after the HUD canvas.
void BuildRunHudPanels(BeginCountdown& countdown, UIGameObjectiveInfo& objective);

}  // namespace vex
