#pragma once

namespace vex {

class GameObject;
class GameEndManager;

// The two screens that close a run, on the driving HUD canvas: the continue offer after a fatal
// crash or a time-up (title, countdown, revive for coins or after an ad, no thanks), and the
// results panel (title, level, the run's figures and coins, the doubling offer, restart, next
// level and home). Both start hidden; the end screen components show, fill and hide them.
void BuildEndScreens(GameObject& canvas, GameEndManager& results);

}  // namespace vex
