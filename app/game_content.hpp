#pragma once

namespace vex {

// Fills the table of texts, the physics layers, the widgets' named members, the car templates and
// the scene registry: everything the game needs before its first scene loads. The program, and
// the benchmarks that play real scenes, start with it.
void RegisterGameContent();

}  // namespace vex
