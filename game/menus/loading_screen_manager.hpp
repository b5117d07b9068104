#pragma once

#include <functional>

#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/image.hpp"

namespace vex {

// The cover shown while the menu or a run loads the next scene. The scene loader reports the
// load's progress to its callback; the first report shows the cover.
class LoadingScreenManager : public Behaviour {
 public:
  using Progress = std::function<void(float)>;

  // Set in the scene.
  Ref<GameObject> loadingPanel;
  Ref<Image> fillImage;
  // The bar creeps on by itself (0.1 a second) instead of following the reports.
  bool creep = false;

  // The same callback every time.
  const Progress& ProgressCallback();
  bool IsShown() const { return shown_; }

 protected:
  void Update() override;

 private:
  void OnProgress(float progress);

  Progress callback_;
  bool shown_ = false;
};

}  // namespace vex
