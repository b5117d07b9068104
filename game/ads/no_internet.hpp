#pragma once

#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/vector2.hpp"
#include "engine/ui/text.hpp"

namespace vex {

// The driving scene's pause and continue, as the pause button handler offers them.
class RunPauseButtons {
 public:
  virtual ~RunPauseButtons() = default;
  virtual void GamePause() = 0;
  virtual void PauseToContinue() = 0;
};

// Moves the in-race control panel above the in-race banner while that banner is enabled.
class GameControlBannerOffset : public Behaviour {
 public:
  static inline GameControlBannerOffset* instance = nullptr;
  static constexpr Vector2 kWithBanner{0.f, 280.f};
  static constexpr Vector2 kWithoutBanner{0.f, 180.f};

  void Apply();

 protected:
  void Awake() override;
  void OnDestroy() override;
};

// Watches the network in menu and driving scenes. When the connection goes it stops the game and
// covers it with a blocking panel; the panel's Retry checks again for three seconds and, when
// the connection is back, closes the panel, resumes the game, restarts the services and puts
// the screen's banner back.
class NoInternet : public Behaviour {
 public:
  // The reason this screen holds the game still (menu scenes).
  static constexpr const char* kPauseReason = "no-connection";
  static constexpr float kCheckSeconds = 1.f;
  static constexpr float kDotSeconds = 0.2f;
  static constexpr int kRetryTicks = 15;
  static constexpr float kCloseSeconds = 0.45f;

  // Set in the driving scene only: its presence marks the driving scene.
  RunPauseButtons* uiEventForwarder = nullptr;
  Ref<GameObject> noInternetPanel;
  Ref<GameObject> retryButton;
  Ref<GameObject> tryAgainText;
  Ref<GameObject> checkingText;
  Ref<Text> dotText;
  Ref<GameControlBannerOffset> BannerGameControlUI;

  void CheckInternetDelay();
  void OnRetry();
  bool PanelShown() const { return panelShown_; }

  // Registers OnRetry by name for the panel's Retry button.
  static void RegisterHandlers();

 protected:
  void Start() override;

 private:
  Routine StartWatchAfterDelay();
  Routine Watch();
  Routine Retry();
  Routine ClosePanelRealtime();
  bool ResultScreenUp() const;
  void ShowScreenBanner();

  bool panelShown_ = false;
};

}  // namespace vex
