#pragma once

namespace vex {

// What the game's folders put in the engine's tables by name before a scene is built: the one
// start-up registration the program, the benchmarks and the tests share (the program adds its
// scenes and their templates on top, in app/game_content).

// Every text of the game's folders (storage keys, event names, messages, object names) and the
// physics layers named by them.
void RegisterGameTexts();

// Every handler and named member the game's buttons, switches and HUD channels call.
void RegisterGameHandlers();

// The texts, the handlers, the widgets' named members and the garage's cars.
void RegisterGameParts();

}  // namespace vex
