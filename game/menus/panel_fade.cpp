#include "game/menus/panel_fade.hpp"

#include <utility>

#include "engine/ui/canvas_group.hpp"

namespace vex {
namespace {

float AlphaOf(const GameObject* panel) {
  const CanvasGroup* group = panel ? panel->GetComponent<CanvasGroup>() : nullptr;
  return group ? group->Alpha() : 1.f;
}

}  // namespace

PanelFade::PanelFade(GameObject* panel) : PanelFade(panel, kUnset, kUnset, 0) {}

PanelFade::PanelFade(GameObject* panel, float hiddenAlpha)
    : PanelFade(panel, kUnset, kUnset, hiddenAlpha) {}

PanelFade::PanelFade(GameObject* panel, float duration, float delay)
    : PanelFade(panel, duration, delay, 0) {}

PanelFade::PanelFade(GameObject* panel, float duration, float delay, float hiddenAlpha)
    : panel_(panel),
      duration_(duration),
      delay_(delay),
      hiddenAlpha_(hiddenAlpha),
      shownAlpha_(AlphaOf(panel)) {}

bool PanelFade::IsShown() const {
  const GameObject* panel = panel_.Get();
  return panel && panel->IsActiveInHierarchy() && state_ != State::FadingOut;
}

float PanelFade::CurrentAlpha() const {
  return AlphaOf(panel_.Get());
}

void PanelFade::Show(float duration, float delay, Done onDone) {
  GameObject* panel = panel_.Get();
  if (!panel) return;
  if (IsShown()) {
    if (state_ != State::FadingIn && onDone) onDone();
    return;
  }
  // A fade-out still running is turned round from where it stands.
  const float from = state_ == State::FadingOut ? CurrentAlpha() : hiddenAlpha_;
  panel->SetActive(true);
  state_ = State::FadingIn;
  fadeOut_.Stop();
  fadeIn_.Start(panel, from, shownAlpha_, duration, delay, [this, done = std::move(onDone)] {
    state_ = State::Idle;
    if (done) done();
  });
}

void PanelFade::Hide(float duration, float delay, Done onDone) {
  GameObject* panel = panel_.Get();
  if (!panel) return;
  if (!panel->IsActiveInHierarchy()) {
    if (onDone) onDone();
    return;
  }
  if (state_ == State::FadingOut) return;
  const float from = state_ == State::FadingIn ? CurrentAlpha() : shownAlpha_;
  state_ = State::FadingOut;
  fadeIn_.Stop();
  fadeOut_.Start(panel, from, hiddenAlpha_, duration, delay, [this, done = std::move(onDone)] {
    state_ = State::Idle;
    if (GameObject* shown = panel_.Get()) shown->SetActive(false);
    if (done) done();
  });
}

void PanelFade::ShowDefault(Done onDone) {
  Show(duration_, delay_, std::move(onDone));
}

void PanelFade::SetVisible(bool visible) {
  fadeIn_.Stop();
  fadeOut_.Stop();
  state_ = State::Idle;
  GameObject* panel = panel_.Get();
  if (!panel) return;
  panel->SetActive(visible);
  CanvasGroup* group = panel->GetComponent<CanvasGroup>();
  if (!group) group = panel->AddComponent<CanvasGroup>();
  group->SetAlpha(visible ? shownAlpha_ : hiddenAlpha_);
}

}  // namespace vex
