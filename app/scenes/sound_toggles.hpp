#pragma once

#include "engine/math/vector2.hpp"

namespace vex {

class GameObject;
class PauseManager;
class SettingsControl;

// The sound-effects and music toggle buttons of a settings panel, placed at `effectsAt` and
// `musicAt` on `parent`. The home menu's settings screen passes its `SettingsControl`, the
// pause panel its `PauseManager`; the buttons report to whichever belongs to the active scene.
void AddSoundToggles(GameObject& parent, Vector2 effectsAt, Vector2 musicAt, Vector2 size,
                     SettingsControl* settings, PauseManager* pause);

}  // namespace vex
