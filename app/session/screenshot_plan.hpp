#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/engine_system.hpp"

namespace vex {

// When the window writes its frames to PNG files (--screenshot DIR with --screenshot-at): at the
// frame numbers listed; for each scene name listed, once that scene has run long enough to
// settle; and for "name@N", N frames after the scene starts. Files are named after the frame and
// the scene ("frame-000120-Menu.png"). With no list, one picture of every scene the game goes to.
class ScreenshotPlan final : public EngineSystem {
 public:
  static constexpr int kSettleFrames = 45;

  // `at` holds frame numbers and scene names, as the command line gives them.
  static void Start(std::filesystem::path folder, const std::vector<std::string>& at);

  void OnFrameBegin() override;
  void OnSceneLoaded(Scene& scene) override;

 private:
  std::filesystem::path folder_;
  std::vector<int> frames_;
  struct SceneShot {
    std::string scene;
    int frame;  // frames after the scene starts
  };
  std::vector<SceneShot> scenes_;
  bool everyScene_ = false;
  int sceneStart_ = 0;
};

}  // namespace vex
