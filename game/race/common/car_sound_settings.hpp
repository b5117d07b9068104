#pragma once

namespace vex {

// The stored sound settings the car's sounds read.
namespace CarSoundSettings {
// The stored sound-effect level (0..1).
float EffectLevel();
// True while the menus' sound button has muted the game.
bool IsMuted();
}  // namespace CarSoundSettings

}  // namespace vex
