/*
 * Tests a build index, given or the active scene's, against a fixed list.
 */
#include "game/race/common/run_tuning.hpp"

#include "engine/core/scene.hpp"

namespace vex {

bool IsDisplaySceneIndex(int buildIndex) {
  return buildIndex == 0 || buildIndex == 1 || buildIndex == 8;
}

bool IsDisplayScene() {
  return IsDisplaySceneIndex(Scene::Active().GetBuildIndex());
}

}  // namespace vex
