#include "game/menus/value_tween.hpp"

#include <algorithm>
#include <utility>

#include "engine/anim/ease.hpp"
#include "engine/anim/tween_system.hpp"
#include "engine/anim/tweens.hpp"
#include "engine/core/log.hpp"
#include "engine/core/static_state.hpp"
#include "engine/ui/canvas_group.hpp"

namespace vex {
namespace {

int& Counter() {
  static int next = 0;
  return next;
}

const bool kResetRegistered = [] {
  StaticState::RegisterReset([] { Counter() = 0; });
  return true;
}();

}  // namespace

int ValueTween::NextId() {
  return Counter();
}

ValueTween::~ValueTween() {
  // At shutdown the tween system may be gone already, and with it every tween.
  if (running_ && EngineSystems::TryGet<TweenSystem>()) Stop();
}

void ValueTween::Start(GameObject* element, float from, float to, float duration, float delay,
                       Done onDone) {
  if (!element) {
    Log::Warning("A fade was asked for a panel that is not there");
    return;
  }
  Stop();
  element_ = element;
  id_ = Counter()++;
  name_ = "fade-" + std::to_string(id_);
  to_ = to;
  onDone_ = std::move(onDone);
  running_ = true;
  SetAlpha(from);
  if (duration < kShortest) {
    if (delay <= kShortest) {
      Finish();
      return;
    }
    // Only the wait: a tween of nothing, on the element so that it ends with it.
    tween_ = Tweens::Value(0, 1, delay, nullptr, element);
  } else {
    tween_ = Tweens::Value(
        from, to, duration, [this](float alpha) { SetAlpha(alpha); }, element);
    tween_.SetDelay(std::max(0.f, delay)).SetEase(Eases::kSteady);
  }
  tween_.SetId(name_).SetRealtime().OnComplete([this] { Finish(); });
}

void ValueTween::Stop() {
  if (!running_) return;
  running_ = false;
  onDone_ = nullptr;
  Tweens::Kill(name_);
}

void ValueTween::Finish() {
  SetAlpha(to_);
  running_ = false;
  // The call back may start this tween again: nothing here is touched after it.
  Done done = std::move(onDone_);
  onDone_ = nullptr;
  if (done) done();
}

void ValueTween::SetAlpha(float alpha) {
  GameObject* element = element_.Get();
  if (!element) return;
  CanvasGroup* group = element->GetComponent<CanvasGroup>();
  if (!group) group = element->AddComponent<CanvasGroup>();
  group->SetAlpha(alpha);
}

}  // namespace vex
