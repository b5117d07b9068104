#include "game/menus/panel_fade.hpp"

#include <algorithm>
#include <utility>

#include "engine/time/time.hpp"
#include "engine/ui/canvas_group.hpp"

namespace vex {

bool PanelFade::IsShown() const {
  const GameObject* object = panel.Get();
  return object && object->IsActiveSelf() && state_ != State::FadingOut;
}

void PanelFade::Show(float duration, float delay, Done onDone) {
  if (!panel) return;
  if (IsShown()) {
    if (state_ != State::FadingIn && onDone) onDone();
    return;
  }
  // A fade-out still running is turned round from where it stands.
  panel->SetActive(true);
  Begin(State::FadingIn, duration, delay, std::move(onDone));
}

void PanelFade::Hide(float duration, float delay, Done onDone) {
  if (!panel) return;
  if (!panel->IsActiveSelf()) {
    if (onDone) onDone();
    return;
  }
  if (state_ == State::FadingOut) return;
  Begin(State::FadingOut, duration, delay, std::move(onDone));
}

void PanelFade::SetVisible(bool visible) {
  state_ = State::Idle;
  onDone_ = nullptr;
  if (!panel) return;
  panel->SetActive(visible);
  SetAlpha(visible ? shownAlpha : hiddenAlpha);
}

void PanelFade::Begin(State state, float duration, float delay, Done onDone) {
  const bool turning = state_ != State::Idle;
  CanvasGroup* group = panel->GetComponent<CanvasGroup>();
  from_ = turning && group ? group->Alpha() : (state == State::FadingIn ? hiddenAlpha : shownAlpha);
  to_ = state == State::FadingIn ? shownAlpha : hiddenAlpha;
  state_ = state;
  duration_ = std::max(0.f, duration);
  delayLeft_ = std::max(0.f, delay);
  elapsed_ = 0;
  onDone_ = std::move(onDone);
  SetAlpha(from_);
  if (duration_ <= 0 && delayLeft_ <= 0) Finish();
}

void PanelFade::Update() {
  if (state_ == State::Idle) return;
  float step = Time::UnscaledDeltaTime();
  if (delayLeft_ > 0) {
    const float used = std::min(step, delayLeft_);
    delayLeft_ -= used;
    step -= used;
    if (delayLeft_ > 0) return;
  }
  elapsed_ += step;
  if (elapsed_ >= duration_) {
    Finish();
    return;
  }
  SetAlpha(from_ + (to_ - from_) * (elapsed_ / duration_));
}

void PanelFade::Finish() {
  SetAlpha(to_);
  if (state_ == State::FadingOut && panel) panel->SetActive(false);
  state_ = State::Idle;
  Done done = std::move(onDone_);
  onDone_ = nullptr;
  if (done) done();
}

void PanelFade::SetAlpha(float alpha) {
  GameObject* object = panel.Get();
  if (!object) return;
  CanvasGroup* group = object->GetComponent<CanvasGroup>();
  if (!group) group = object->AddComponent<CanvasGroup>();
  group->SetAlpha(alpha);
}

}  // namespace vex
