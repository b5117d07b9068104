#pragma once

namespace vex {

// The driving scene's HUD canvas, laid out for a phone held in landscape (1920 x 1080 reference,
// scaled with the screen), with its control hub, screen controller, button handlers, nitro
// button, gauges, pop-ups, control layouts and pause panel, every button bound to its handler
// by name; and the driving camera on the scene's main camera.
void BuildDrivingHud();

// Puts the HUD's screens (pause, control choice, car offer) and the input blocker over every
// other part of the canvas, the run's panels built after the HUD included.
void RaiseHudScreens();

}  // namespace vex
