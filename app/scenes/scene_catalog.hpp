#pragma once

namespace vex {

// The scenes of the build, by build index:
//   0 launch (loading screen; the only place the splash ad shows)
//   1 home menu, which holds the garage
//   2..7 the driving scenes: E0, E0 at night, E1, E1 at night, E2, E2 at night
//   8 a further display scene (its garage browser shows no wheels model)
namespace scene_index {
inline constexpr int kLaunch = 0;
inline constexpr int kMenu = 1;
inline constexpr int kFirstDriving = 2;
inline constexpr int kLastDriving = 7;
inline constexpr int kDisplay = 8;
}  // namespace scene_index

// Registers every scene's builder under its name from the table of texts (the player data's
// texts must be registered first).
void RegisterScenes();

// Whether a build index is one of the driving scenes.
bool IsRaceScene(int buildIndex);

}  // namespace vex
