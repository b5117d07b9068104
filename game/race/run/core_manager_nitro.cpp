#include "engine/anim/tweens.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/transform.hpp"
#include "game/driving_ui/nitro_manager.hpp"
#include "game/driving_ui/nitro_stock.hpp"
#include "game/race/run/begin_countdown.hpp"
#include "game/race/run/core_manager.hpp"

namespace vex {
namespace {

constexpr float kStep = 0.4f;

// In game time, on the run manager: the nitro button grows into view, a moment for the reward,
// then the charge; the button hides again unless the start countdown still shows it.
Routine GrantAfterAnimation(Ref<CoreManager> run) {
  Log::Info("nitro charge granted by the nitro offer");
  GameObject* button = run ? run->nitroButtonHolder.Get() : nullptr;
  if (button) {
    button->SetActive(true);
    Transform& transform = button->GetTransform();
    const Vector3 own = transform.GetLocalScale();
    transform.SetLocalScale(Vector3::Zero());
    Tweens::Scale(transform, own, kStep);
  }
  co_await WaitSeconds{kStep * 3.f + 0.2f};
  if (NitroManager* manager = FindObjectOfType<NitroManager>()) {
    manager->AddCharge();
  } else {
    NitroStock::Instance().Change(+1);
  }
  co_await WaitSeconds{0.3f};
  const BeginCountdown* countdown = FindObjectOfType<BeginCountdown>();
  const bool counting = countdown && countdown->IsCounting();
  if (GameObject* held = run ? run->nitroButtonHolder.Get() : nullptr; held && !counting) {
    held->SetActive(false);
  }
}

}  // namespace

void CoreManager::GrantNitroCharge() {
  StartRoutine(GrantAfterAnimation(Ref<CoreManager>(this)));
}

}  // namespace vex
