#pragma once

namespace vex {

// Fills the table of texts, the physics layers, the handlers, the widgets' named members, the car
// templates and the scene registry: everything the game needs before its first scene loads. The
// program, the benchmarks and the tests that play real scenes start with it; tests of the game's
// folders alone start with RegisterGameParts (game/content/game_parts.hpp).
void RegisterGameContent();

}  // namespace vex
