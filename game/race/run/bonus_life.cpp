/*
 * Holds the callbacks of one extra-life prompt and lets at most one of them run per opening: each
 * answer, like the time-out, clears the others first.
 */
#include "game/race/run/bonus_life.hpp"

#include <algorithm>
#include <utility>

#include "engine/time/time.hpp"

namespace vex {

void BonusLife::Start() {
  accept_ = decline_ = timeOut_ = nullptr;
  pendingTimeOut_.Cancel();
}

void BonusLife::Open(float duration, Action accept, Action decline, Action timeOut) {
  const float t = duration + kExtraTime;
  accept_ = std::move(accept);
  decline_ = std::move(decline);
  timeOut_ = std::move(timeOut);
  if (fillImage) fillImage->SetFillAmount(1.f);
  ticker_.Run(
      *this, t + 0.3f,
      [this, t] {
        if (!fillImage) return;
        // A frame takes off its share of t, capped at 0.032 s worth, so one long frame can't empty
        // the bar. With a duration of 5, t is 5.18 and the cap is about 0.6% of the bar.
        const float step = std::min(std::max(Time::UnscaledDeltaTime() / t, 0.f), 0.032f / t);
        fillImage->SetFillAmount(fillImage->FillAmount() - step);
      },
      nullptr);
  // Each opening has a time-out of its own: one left over from an earlier prompt is cancelled
  // and can't cut this one short.
  pendingTimeOut_.Cancel();
  pendingTimeOut_.Run(*this, t, [this] {
    if (!timeOut_) return;
    accept_ = decline_ = nullptr;
    std::exchange(timeOut_, nullptr)();
  });
}

void BonusLife::Close(const Action& action) {
  accept_ = decline_ = timeOut_ = nullptr;
  pendingTimeOut_.Cancel();
  if (action) action();
}

void BonusLife::OnAcceptButtonClicked() {
  decline_ = timeOut_ = nullptr;
  if (Action accept = std::exchange(accept_, nullptr)) accept();
  closeAfterAccept_.Run(*this, 0.2f, [this] { Close(nullptr); });
}

void BonusLife::OnRejectButtonClicked() {
  accept_ = timeOut_ = nullptr;
  // Emptied before the call, so a second click finds nothing to run.
  if (Action decline = std::exchange(decline_, nullptr)) decline();
}

}  // namespace vex
