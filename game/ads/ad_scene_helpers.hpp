#pragma once

#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"
#include "engine/ui/rect_transform.hpp"

namespace vex {

// Transitions a button can arm for the next scene's interstitial.
enum class InterstitialTrigger {
  None,
  GameOver2Menu,
  GameWin2Menu,
  Pause2Menu,
  Init2Menu,
  Menu2Game,
  Splash2Home,
  WinFail,
  winToHome,
  ResultToTimeTrial,
  ResultToEndless
};

// On a button that leaves a screen by loading another scene: a press arms its transition.
class LoadInterstitialOnClick : public Behaviour {
 public:
  InterstitialTrigger interstitialTypes = InterstitialTrigger::None;
  void OnClick();

 protected:
  void Start() override;
};

// In each scene: fires the interstitial that the last press armed, once.
class TransitionInterstitialTrigger : public Behaviour {
 public:
  static inline InterstitialTrigger armed = InterstitialTrigger::None;

 protected:
  void Start() override;
};

// On a button: reports its presses to analytics.
class ButtonAnalytics : public Behaviour {
 public:
  std::string buttonName;
  void OnClick();

 protected:
  void Start() override;
};

// On a panel: reports each opening to analytics.
class PanelOpenEvent : public Behaviour {
 public:
  std::string eventName;

 protected:
  void OnEnable() override;
};

enum class BannerLayoutKind { SquareBanner, Adaptive };
enum class BannerLayoutMode { None, show, hide };

// Moves interface elements out of the way of the banner the hub has put up.
class BannerLayoutAdjuster : public Behaviour {
 public:
  static constexpr float kSecondaryY = -73.f;

  Ref<RectTransform> primaryObject;
  Ref<RectTransform> secondaryObject;
  Vector3 shownPosition;
  Vector3 hiddenPosition;
  BannerLayoutKind bannerKind = BannerLayoutKind::Adaptive;
  BannerLayoutMode mode = BannerLayoutMode::None;

  void BannerOpenAndClose();
  void HideBanner();

 private:
  void Place(const Vector3& position);
};

}  // namespace vex
