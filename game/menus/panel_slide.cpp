#include "game/menus/panel_slide.hpp"

#include <utility>

#include "engine/core/log.hpp"

namespace vex {

PanelSlide::PanelSlide(GameObject* panel) : PanelSlide(panel, kUnset, kUnset, kDefaultOffset) {}

PanelSlide::PanelSlide(GameObject* panel, float duration, float delay)
    : PanelSlide(panel, duration, delay, kDefaultOffset) {}

PanelSlide::PanelSlide(GameObject* panel, const Vector3& offset)
    : PanelSlide(panel, kUnset, kUnset, offset) {}

PanelSlide::PanelSlide(GameObject* panel, float duration, float delay, const Vector3& offset)
    : panel_(panel),
      duration_(duration),
      delay_(delay),
      offset_(offset),
      home_(panel ? panel->GetTransform().GetLocalPosition() : Vector3::Zero()) {}

bool PanelSlide::IsShown() const {
  const GameObject* panel = panel_.Get();
  return panel && panel->IsActiveInHierarchy() && !hiding_;
}

Vector3 PanelSlide::Target(const Vector3& local, bool inLocal) const {
  if (inLocal) return local;
  const Transform* parent = panel_->GetTransform().GetParent();
  return parent ? parent->TransformPoint(local) : local;
}

void PanelSlide::SlideIn(float duration, float delay, Callback onDone, Callback onStart, int ease,
                         bool local) {
  GameObject* panel = panel_.Get();
  if (!panel) return;
  if (IsShown()) {
    if (!showing_ && onDone) onDone();
    return;
  }
  // A slide-out still running is turned round from where the panel stands.
  const bool turning = hiding_;
  if (turning) Log::Info("Panel {} slides in while it slides out", panel->GetName());
  showing_ = true;
  hiding_ = false;
  panel->SetActive(true);
  if (!turning) {
    const Vector3 start = home_ + offset_;
    Transform& transform = panel->GetTransform();
    if (local) {
      transform.SetLocalPosition(start);
    } else {
      transform.SetPosition(Target(start, false));
    }
  }
  move_.Start(
      panel, Target(home_, local), duration, delay,
      [this, done = std::move(onDone)] {
        showing_ = false;
        if (done) done();
      },
      std::move(onStart), ease, local);
}

void PanelSlide::SlideOut(float duration, float delay, Callback onDone, int ease, bool local) {
  GameObject* panel = panel_.Get();
  if (!panel) return;
  if (!panel->IsActiveInHierarchy()) {
    if (onDone) onDone();
    return;
  }
  if (hiding_) return;
  showing_ = false;
  hiding_ = true;
  move_.Start(
      panel, Target(home_ + offset_, local), duration, delay,
      [this, done = std::move(onDone)] {
        hiding_ = false;
        if (GameObject* shown = panel_.Get()) shown->SetActive(false);
        if (done) done();
      },
      nullptr, ease, local);
}

void PanelSlide::SlideOutDefault(Callback onDone) {
  SlideOut(duration_, delay_, std::move(onDone), 0, true);
}

}  // namespace vex
