#pragma once

#include <string_view>

namespace vex {

// The game ships no recorded sounds: its clips are made here when the program starts and are
// loaded by name through Resources like any other clip. The engine loop is a short tone rich in
// harmonics that loops without a seam, so the car's pitch drives its revs; crashes and skids are
// noise; the click and the jingle are short tones under a decaying envelope.
namespace ProceduralSounds {

inline constexpr std::string_view kEngineLoop = "sound.engine_loop";
inline constexpr std::string_view kSkidLoop = "sound.skid_loop";
inline constexpr std::string_view kCrash = "sound.crash";
inline constexpr std::string_view kClick = "sound.click";
inline constexpr std::string_view kJingle = "sound.jingle";

// Registers every clip (each is made on its first load).
void Register();

}  // namespace ProceduralSounds
}  // namespace vex
