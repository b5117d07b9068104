/*
 * Holds the one full-screen ad on screen as an optional Showing, and an empty optional means no ad
 * is up. Open fills it, Tick advances its clock, and both the end of the ad and the close button
 * lead to CloseNow, which empties it. The ad object hears of opening and closing through
 * zero-delay callbacks on the local ad server, so the state has already changed when those
 * callbacks are queued.
 */
#include "engine/services/ad_overlay.hpp"

#include <optional>
#include <utility>

#include "engine/core/static_state.hpp"
#include "engine/services/ad_overlay_screen.hpp"
#include "engine/services/app_interruption.hpp"
#include "engine/services/full_screen_ad.hpp"
#include "engine/services/local_ad_server.hpp"
#include "engine/services/mobile_ads.hpp"

namespace vex {
namespace {

struct Showing {
  AdOverlay::View view;
  float closeButtonAfter = 0;
  std::shared_ptr<FullScreenAd> ad;
  std::function<void()> watchedToEnd;
};

std::optional<Showing>& Shown() {
  static std::optional<Showing> shown;
  return shown;
}

const bool kResetRegistered = [] {
  StaticState::RegisterReset([] { Shown().reset(); });
  return true;
}();

// A full-screen ad takes the screen from the game, as it does on a phone (unless the game
// switched this off).
void TellApplication(bool adOnScreen) {
  if (!MobileAds::PausesAppWhileFullScreen()) return;
  if (adOnScreen) {
    AppInterruption::Begin();
  } else {
    AppInterruption::End();
  }
}

}  // namespace

void AdOverlay::Open(std::shared_ptr<FullScreenAd> ad, float lengthSeconds,
                     float closeButtonAfterSeconds, std::function<void()> watchedToEnd) {
  Showing showing;
  // A close delay of zero or less shows the button from the start, without waiting for a first
  // Tick.
  showing.view = {ad->FormatName(), ad->AdUnitId(), 0.f, lengthSeconds,
                  closeButtonAfterSeconds <= 0.f};
  showing.closeButtonAfter = closeButtonAfterSeconds;
  showing.ad = ad;
  showing.watchedToEnd = std::move(watchedToEnd);
  Shown() = std::move(showing);
  AdOverlayScreen::Attach();
  LocalAdServer::Instance().After(0.f, [ad]() {
    TellApplication(true);
    ad->NotifyOpened();
  });
}

bool AdOverlay::IsShowing() {
  return Shown().has_value();
}

const AdOverlay::View* AdOverlay::Current() {
  return Shown() ? &Shown()->view : nullptr;
}

void AdOverlay::PressClose() {
  if (Shown() && Shown()->view.closeButtonShown) CloseNow();
}

void AdOverlay::PressAd() {
  if (Shown()) Shown()->ad->NotifyClicked();
}

// With a length of 5, a button delay of 2 and steps of 0.5, the button appears on the fourth call
// and the ad ends on the tenth.
void AdOverlay::Tick(float unscaledDelta) {
  if (!Shown()) return;
  Showing& showing = *Shown();
  showing.view.elapsedSeconds += unscaledDelta;
  if (showing.view.elapsedSeconds >= showing.closeButtonAfter) showing.view.closeButtonShown = true;
  if (showing.view.elapsedSeconds < showing.view.lengthSeconds) return;
  // Moved to a local first, because a handler that closes the ad destroys the Showing this
  // function refers to.
  std::function<void()> watchedToEnd = std::move(showing.watchedToEnd);
  if (watchedToEnd) watchedToEnd();
  // The reward handler may itself have closed the ad.
  if (Shown()) CloseNow();
}

// Needs an ad to be showing. The callback's own pointer keeps the ad alive after the state is
// cleared.
void AdOverlay::CloseNow() {
  std::shared_ptr<FullScreenAd> ad = std::move(Shown()->ad);
  Shown().reset();
  LocalAdServer::Instance().After(0.f, [ad]() {
    TellApplication(false);
    ad->NotifyClosed();
  });
}

}  // namespace vex
