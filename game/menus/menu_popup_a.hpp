#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/singleton.hpp"
#include "engine/ui/text.hpp"
#include "game/garage/sound_effects_player.hpp"
#include "game/menus/panel_fade.hpp"
#include "game/menus/panel_slide.hpp"

namespace vex {

// The home menu's message pop-up with one or two buttons. It slides in over a fading backdrop;
// a request made while it is open waits (one request waits; a newer one takes its place) and
// opens once the pop-up has closed. Closing runs the result of the request: the closed callback
// of a one-button pop-up, the second callback of a two-button one unless it is kept open.
class MenuPopupA : public SceneSingleton<MenuPopupA> {
 public:
  using Callback = std::function<void()>;

  // One button (`ON_B`) or two (`TW_B`).
  enum class Kind { OneButton, TwoButtons };

  static constexpr float kDuration = 0.18f;
  static constexpr float kDelay = 0.03f;

  // Set in the scene: the panel that slides, the backdrop that fades behind it, the views.
  Ref<GameObject> panel;
  Ref<GameObject> backdrop;
  Ref<SoundEffectsPlayer> soundHost;
  Ref<Text> titleText;
  Ref<Text> messageText;
  Ref<Text> firstLabelText;
  Ref<Text> secondLabelText;
  Ref<GameObject> secondButton;  // shown for two buttons only

  // Kept open: a button runs its callback and leaves the pop-up open, and closing a two-button
  // pop-up runs no second callback.
  void ShowOneButton(std::string title, std::string text, std::string label, Callback onButton,
                     Callback onClosed, bool keepOpen = false);
  void ShowTwoButtons(std::string title, std::string text, std::string firstLabel,
                      std::string secondLabel, Callback onFirst, Callback onSecond,
                      bool keepOpen = false);
  void Close();
  void CloseWithSound();
  // From the request's opening until its close has slid out.
  bool IsShowing() const { return showing_; }
  Kind GetKind() const { return current_.kind; }
  bool HasQueuedRequest() const { return queued_.has_value(); }

  // The pop-up's buttons (bound by name): the only button or the first, and the second.
  void FirstButton();
  void SecondButton();

  static void RegisterHandlers();

 private:
  struct Request {
    Kind kind = Kind::OneButton;
    std::string title;
    std::string text;
    std::string firstLabel;
    std::string secondLabel;
    Callback first;   // the button, or the first button
    Callback second;  // the closed callback, or the second button
    bool keepOpen = false;
  };

  void Ask(Request request);
  void Open(Request request);
  void Closed();
  void EnsureAnimators();
  void PlayButtonSound();

  Request current_;
  std::optional<Request> queued_;
  bool showing_ = false;
  std::unique_ptr<PanelSlide> slide_;
  std::unique_ptr<PanelFade> fade_;
};

}  // namespace vex
