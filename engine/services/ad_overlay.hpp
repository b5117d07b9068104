#pragma once

#include <functional>
#include <memory>
#include <string>

namespace vex {

class FullScreenAd;

// The full-screen ad on screen: at most one at a time. It covers the game until it has run its
// length (then it closes by itself) or the player presses its close button. A rewarded ad pays
// only when it ran to its end. The window draws it from this state; tests press its buttons.
class AdOverlay {
 public:
  struct View {
    std::string format;  // "Rewarded", "Interstitial", "AppOpen"
    std::string adUnitId;
    float elapsedSeconds = 0;
    float lengthSeconds = 0;
    bool closeButtonShown = false;
  };

  // Shows `ad`; `watchedToEnd` runs when the ad ran its full length, before it closes.
  static void Open(std::shared_ptr<FullScreenAd> ad, float lengthSeconds,
                   float closeButtonAfterSeconds, std::function<void()> watchedToEnd);
  static bool IsShowing();
  // Null when nothing is shown.
  static const View* Current();

  // The player's presses. Close does nothing while the close button is not shown yet.
  static void PressClose();
  static void PressAd();

  // Advances the ad by unscaled time (the local ad server calls it every frame).
  static void Tick(float unscaledDelta);

 private:
  static void CloseNow();
};

}  // namespace vex
