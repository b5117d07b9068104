#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/singleton.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/driving_ui/control_layouts.hpp"
#include "game/driving_ui/rmp_control.hpp"
#include "game/race/run/run_screens.hpp"

namespace vex {

class CalloutQueue;
class ControlLayouts;
class GameEnd;
class GameEndManager;
class GameObject;
class Image;
class RunTimer;
class SoundEffects;
class Text;
class Transform;
class UIOverButton;
class VEX_RmpControl;

// The driving screen's controller: the one object through which the run and the pause buttons
// change what the screen shows besides the per-frame readouts. It opens and closes the pause
// panel, shows the crash overlay, the mode counters, the control layout, callouts and the combo
// meter, owns the low-time warning (colours and the warning loop sound), and forwards the end
// of run, the continue offer and the objective notices to their panels.
class UIHandler : public SceneSingleton<UIHandler>, public RunHud {
 public:
  // Registers the handlers the scenes' controls bind by name.
  static void RegisterHandlers();
  using Action = std::function<void()>;

  static constexpr float StepTime = 0.18f;
  static constexpr float ExtraTime = 0.f;
  static constexpr float kCrashOpacity = 0.5f;
  // What the objective intro is handed: the banner holds this long in real time.
  static constexpr float kObjectiveIntroB = 1.7f;
  static constexpr float kObjectiveHoldSeconds = 1.2f;

  // Scene fields.
  Ref<GameObject> soundSource;
  Ref<GameObject> viewIndicatorA;
  Ref<GameObject> viewIndicatorB;
  Ref<VEX_RmpControl> revGauge;
  Ref<VEX_RmpControl> revGaugeSmall;
  Ref<ControlLayouts> controlLayouts;
  std::vector<Ref<Transform>> dashboardParts;
  Ref<GameObject> timeImage;
  Ref<GameObject> distanceImage;
  Ref<GameObject> scoreImage;
  Ref<GameObject> pausePanel;
  Ref<GameObject> nitroStore;
  Ref<Image> bloodScreenImage;
  Ref<Image> glassBrakeImage;
  Ref<CalloutQueue> callouts;
  Ref<UIOverButton> combo;
  Ref<Text> timeText;
  Ref<Text> timePFText;

  void OpenPause();
  void ClosePause() { ClosePauseThen(nullptr); }
  void ClosePauseThen(const Action& then) override;
  void UpdateLowTimeWarning(float limit, float remaining) override;
  void Reset() override;
  void ShowCallout(int unused, const std::string& text, int comboCount,
                   RunTimer* comboTimer) override;
  void ShowMainObjective(int unused, const Action& then) override;
  void HideObjectiveNotices(int unused, const Action& ignored) override;
  void ShowEndScreen(int result, int b, int c, Action then) override;
  void ShowEndBonus(const std::string& text, float first, float delay) override;
  void ShowFailure() {}
  void ShowContinueOffer(bool timeUp, int price, bool notEnoughGold, Action first, Action declined,
                         Action revived) override;
  void CloseContinueOffer(Action then, int a, int c) override;
  void PlayCrashEffect(Action then) override;
  void ClearCrashEffect(float unused, float wait, Action then) override;
  void SetViewIndicator(int flag) override;
  // The outside views leave room for the compact objective display only.
  void SetOutsideView(bool outside) override;
  void SetRevRange(float maxRevs, float second, float third) override;
  void ShowModeCounters() override;
  void ShowControlLayout(int controlValue) override;
  void SetAutomaticGear(bool automatic) override;
  void PlaceFloatingDashboard(float x, float y, float scale) override;
  void PlaceFloatingDashboardShadow(float, float, float) {}
  void OnCountdownStarted(float, const Action&, const Action&) override {}

  // Scene-bound handlers.
  void PlayButtonSound();
  void SoundOffPasue();
  void PlayOneShot(float amount);

  bool WarningShown() const { return warningShown_; }
  bool IsOutsideView() const { return outsideView_; }
  // Raised when the end screen opens: every held touch button lets go.
  static Event<>& ReleaseAllButtons();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Routine CallAfter(float seconds, Action then);
  void FadeIn(Image* image);

  SoundEffects* soundPlayer_ = nullptr;
  float effectsVolume_ = 1.f;
  bool warningShown_ = false;
  bool outsideView_ = false;
  ListenerId effectsChanged_;
};

// The callout labels of overtakes and near misses, used in turn.
class CalloutQueue : public Behaviour {
 public:
  static constexpr float kStartScale = 2.75f;
  static constexpr float kScaleTime = 0.4f;
  static constexpr float kHoldTime = 1.f;

  std::vector<Ref<Text>> texts;
  std::vector<Ref<GameObject>> slots;

  void Show(const std::string& text);
  int NextSlot() const { return nextSlot_; }

 private:
  Routine HideAfterHold(Ref<GameObject> slot);

  int nextSlot_ = 0;
  Ref<Transform> animating_;
};

// The combo meter: the combo count and a fill that empties with the combo window.
class UIOverButton : public Behaviour {
 public:
  static constexpr float slideTime = 0.2f;
  static constexpr float kHiddenX = 332.f;

  Ref<class RectTransform> combo;
  Ref<Text> comboText;
  Ref<Image> comboFillImage;

  void SetCombo(int count, RunTimer* timer);
  void Hide();
  bool IsActive() const { return active_; }

 protected:
  void Update() override;

 private:
  RunTimer* source_ = nullptr;
  bool active_ = false;
};

}  // namespace vex
