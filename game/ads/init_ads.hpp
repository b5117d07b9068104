#pragma once

#include <memory>
#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace vex {

class SceneLoadOperation;

// The launch loading screen: after a short head start for the services it loads the menu scene
// in the background with its activation held, and lets it activate once the remote values are
// applied, the consent form is closed and the splash ad is done, or after the ad-wait time at
// most. The bar and the percentage show the progress.
class InitAds : public Behaviour {
 public:
  static constexpr float kHeadStartSeconds = 2.f;
  static constexpr int kMenuSceneIndex = 1;

  Ref<Image> loadingBar;
  Ref<Text> loadingText;

  float Progress() const { return progress_; }
  bool SplashRequested() const { return splashRequested_; }

 protected:
  void Start() override;

 private:
  Routine Launch();
  // One frame of the wait: answers true once the menu may activate.
  bool Advance(float progress);
  void Show(float fill, float progress);

  std::shared_ptr<SceneLoadOperation> load_;
  float progress_ = 0.f;
  float elapsed_ = 0.f;
  float longestWait_ = 0.f;
  bool splashRequested_ = false;
};

}  // namespace vex
