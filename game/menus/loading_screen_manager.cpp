#include "game/menus/loading_screen_manager.hpp"

#include "engine/time/time.hpp"
#include "engine/ui/image.hpp"

namespace vex {
namespace {

constexpr float kCreepPerSecond = 0.1f;

}  // namespace

const LoadingScreenManager::Progress& LoadingScreenManager::ProgressCallback() {
  if (!callback_) {
    // The cover may be gone by the time a late report arrives (the new scene replaced it).
    callback_ = [self = Ref<LoadingScreenManager>(*this)](float progress) {
      if (LoadingScreenManager* cover = self.Get()) cover->OnProgress(progress);
    };
  }
  return callback_;
}

void LoadingScreenManager::OnProgress(float progress) {
  if (!shown_) {
    shown_ = true;
    if (GameObject* panel = loadingPanel.Get()) panel->SetActive(true);
  }
  if (creep) return;
  if (Image* fill = fillImage.Get()) fill->SetFillAmount(progress);
}

void LoadingScreenManager::Update() {
  if (!creep) return;
  if (Image* fill = fillImage.Get()) {
    fill->SetFillAmount(fill->FillAmount() + Time::DeltaTime() * kCreepPerSecond);
  }
}

}  // namespace vex
