#include "engine/anim/tweens.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/instantiate.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/transform.hpp"
#include "game/driving_ui/nitro_stock.hpp"
#include "game/race/run/begin_countdown.hpp"
#include "game/race/run/core_manager.hpp"

namespace vex {
namespace {

constexpr float kStep = 0.4f;
constexpr float kIconStartY = -200.f;

// In game time, on the run manager: the nitro button pops into view, the icon grows below it and
// flies into it, the canister is added, and the button hides again unless the run has started.
// A button that showed before the flight stays: the player keeps it for the run.
Routine NitroIconFlight(Ref<CoreManager> run) {
  if (!run) co_return;
  if (GameObject* overlay = run->nitroButtonOverlay.Get()) overlay->SetActive(true);
  GameObject* holder = run->nitroButtonHolder.Get();
  const bool shownBefore = holder && holder->IsActiveSelf();
  if (holder) {
    holder->SetActive(true);
    Transform& transform = holder->GetTransform();
    Tweens::ScaleFrom(transform, Vector3::Zero(), kStep).SetEase(Ease::OutBack);
  }
  co_await WaitSeconds{kStep};
  Ref<GameObject> icon;
  if (GameObject* iconTemplate = run->nitroIconTemplate.Get(); iconTemplate && holder) {
    icon = Instantiate(*iconTemplate, holder->GetTransform().GetParent());
    Transform& transform = icon->GetTransform();
    icon->SetActive(true);
    transform.SetLocalPosition(Vector3{0.f, kIconStartY, 0.f});
    const Vector3 own = transform.GetLocalScale();
    transform.SetLocalScale(Vector3::Zero());
    Tweens::Scale(transform, own, kStep).SetEase(Ease::OutBack);
  }
  co_await WaitSeconds{kStep};
  if (icon && holder) {
    const Vector3 to = holder->GetTransform().GetLocalPosition();
    Tweens::LocalMove(icon->GetTransform(), Vector3{to.x, to.y, 0.f}, kStep);
  }
  co_await WaitSeconds{0.2f};
  if (RunNitroCounter* manager = FindObjectOfType<RunNitroCounter>()) {
    manager->AddCharge();
  } else {
    NitroStock::Instance().Change(+1);
  }
  co_await WaitSeconds{0.3f};
  if (GameObject* flown = icon.Get()) Object::Destroy(flown);
  if (!run) co_return;
  if (GameObject* overlay = run->nitroButtonOverlay.Get()) overlay->SetActive(false);
  if (GameObject* held = run->nitroButtonHolder.Get();
      held && !shownBefore && !BeginCountdown::FinishedOnce()) {
    held->SetActive(false);
  }
}

}  // namespace

void CoreManager::PlayNitroRewardIcon() {
  Log::Info("nitro canister granted by the nitro offer");
  StartRoutine(NitroIconFlight(Ref<CoreManager>(this)));
}

}  // namespace vex
