#include "game/menus/panels_close_anim.hpp"

#include "engine/anim/tween_animation.hpp"
#include "engine/anim/tweens.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/routine.hpp"

namespace vex {

GameObject* PanelsCloseAnim::Panel() {
  TweenAnimation* opening = tween.Get();
  return opening ? &opening->GetGameObject() : &GetGameObject();
}

void PanelsCloseAnim::Begin(bool realtime) {
  GameObject* panel = Panel();
  if (!panel->IsActiveInHierarchy()) return;
  Tweens::PlayBackwards(tweenId);
  StartRoutine(HideAfter(realtime));
}

Routine PanelsCloseAnim::HideAfter(bool realtime) {
  if (realtime) {
    co_await WaitRealSeconds{kCloseSeconds};
  } else {
    co_await WaitSeconds{kCloseSeconds};
  }
  Panel()->SetActive(false);
}

}  // namespace vex
