/*
 * Switches what belongs to the current camera view. Wake looks up the car's components once, and
 * Apply drives those that exist for a presentation number. The mirror camera follows both the
 * view's wish and the player's setting; a settings event makes UpdateMirrors weigh the two again
 * until Stop removes the listener.
 */
#include "game/race/car/player_car_view_parts.hpp"

#include "engine/core/game_object.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/menus/settings_events.hpp"
#include "game/race/car/player_car.hpp"
#include "game/race/common/delayed_action.hpp"
#include "game/race/presentation/car_lighting.hpp"
#include "game/race/presentation/cockpit_animator.hpp"
#include "game/race/presentation/view_object_sets.hpp"

namespace vex {

void PlayerCarViewParts::Wake(GameObject& car) {
  cockpit_ = Ref<CockpitAnimator>(car.GetComponent<CockpitAnimator>());
  lighting_ = Ref<CarLighting>(car.GetComponent<CarLighting>());
  viewSets_ = Ref<ViewObjectSets>(car.GetComponent<ViewObjectSets>());
}

void PlayerCarViewParts::Stop() {
  SettingsEvents::mirrorsChanged.Remove(mirrorListener_);
}

void PlayerCarViewParts::Apply(int presentation) {
  CarLighting* lighting = lighting_.Get();
  if (presentation == 0) {
    if (ViewObjectSets* sets = viewSets_.Get()) sets->ShowInteriorSet();
    if (lighting) lighting->OnInteriorView();
    if (CockpitAnimator* cockpit = cockpit_.Get()) cockpit->SetEnabled(true);
    RequestMirrors(true);
    return;
  }
  // Comes before the check for view sets, so a car without them still stops its cockpit animation,
  // while its mirrors and lighting stay as they were.
  if (CockpitAnimator* cockpit = cockpit_.Get()) cockpit->SetEnabled(false);
  ViewObjectSets* sets = viewSets_.Get();
  if (!sets) return;
  switch (presentation) {
    case 1:
    case 4:
      RequestMirrors(false);
      sets->ShowOutsideSet();
      if (lighting) lighting->OnOutsideView();
      break;
    case 2:
      RequestMirrors(false);
      sets->ShowHoodSet();
      if (lighting) lighting->OnOutsideView();
      break;
    case 3:
      CloseMirrorsLater();
      sets->HideForShowroom();
      if (lighting) lighting->OnShowroomView();
      break;
    default:
      break;
  }
}

// Anything but exactly two materials, or a missing object or camera, turns the mirror requests
// into no-ops.
bool PlayerCarViewParts::MirrorsComplete() const {
  return mirrorMaterials.size() == 2 && mirrorObject && mirrorCamera;
}

void PlayerCarViewParts::RequestMirrors(bool wanted) {
  mirrorsWanted_ = wanted;
  UpdateMirrors();
  // One subscription per car, however often the view changes; removed when the car goes.
  if (!mirrorSubscribed_) {
    mirrorListener_ = SettingsEvents::mirrorsChanged.Add(&car_, [this] { UpdateMirrors(); });
    mirrorSubscribed_ = true;
  }
}

void PlayerCarViewParts::UpdateMirrors() {
  if (!MirrorsComplete()) return;
  mirrorCamera->GetGameObject().SetActive(mirrorsWanted_ &&
                                          PlayerProgress::Instance().GetMirrorsEnabled());
}

void PlayerCarViewParts::CloseMirrorsLater() {
  if (!MirrorsComplete()) return;
  // The callback looks the camera up again, as it may be gone when the delay ends.
  DelayedAction::CreateAndRun(car_, mirrorDelay, [this] {
    if (Camera* camera = mirrorCamera.Get()) camera->GetGameObject().SetActive(false);
  });
  // Lowered only after the call above has read it, so the first close waits 1.5 and later ones
  // 0.3.
  mirrorDelay = 0.3f;
}

}  // namespace vex
