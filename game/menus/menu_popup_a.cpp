/*
 * Runs one message at a time through a fixed path: both Show methods build a Request, Ask opens it
 * or parks it, and Close starts the slide-out whose end calls Closed. Closed answers the finished
 * request and then opens the parked one. showing_ stays true from Open until that answer has been
 * given, and it decides between opening and parking.
 */
#include "game/menus/menu_popup_a.hpp"

#include <utility>

#include "engine/core/handler_registry.hpp"

namespace vex {
namespace {

void SetText(const Ref<Text>& view, const std::string& text) {
  if (Text* shown = view.Get()) shown->SetText(text);
}

}  // namespace

void MenuPopupA::RegisterHandlers() {
  HandlerRegistry::Register<MenuPopupA>("MenuPopupA", "FirstButton", &MenuPopupA::FirstButton);
  HandlerRegistry::Register<MenuPopupA>("MenuPopupA", "SecondButton", &MenuPopupA::SecondButton);
  HandlerRegistry::Register<MenuPopupA>("MenuPopupA", "CloseWithSound",
                                        &MenuPopupA::CloseWithSound);
}

void MenuPopupA::ShowOneButton(std::string title, std::string text, std::string label,
                               Callback onButton, Callback onClosed, bool keepOpen) {
  Ask(Request{Kind::OneButton,
              std::move(title),
              std::move(text),
              std::move(label),
              {},
              std::move(onButton),
              std::move(onClosed),
              keepOpen});
}

void MenuPopupA::ShowTwoButtons(std::string title, std::string text, std::string firstLabel,
                                std::string secondLabel, Callback onFirst, Callback onSecond,
                                bool keepOpen) {
  Ask(Request{Kind::TwoButtons, std::move(title), std::move(text), std::move(firstLabel),
              std::move(secondLabel), std::move(onFirst), std::move(onSecond), keepOpen});
}

void MenuPopupA::Ask(Request request) {
  if (showing_) {
    // Replaces a request already waiting, whose callbacks are then dropped without running.
    queued_ = std::move(request);
    return;
  }
  queued_.reset();
  Open(std::move(request));
}

void MenuPopupA::Open(Request request) {
  EnsureAnimators();
  current_ = std::move(request);
  showing_ = true;
  SetText(titleText, current_.title);
  SetText(messageText, current_.text);
  SetText(firstLabelText, current_.firstLabel);
  SetText(secondLabelText, current_.secondLabel);
  if (GameObject* second = secondButton.Get()) {
    second->SetActive(current_.kind == Kind::TwoButtons);
  }
  slide_->SlideIn(kDuration, kDelay, nullptr, nullptr, 1, true);
  fade_->Show(kDuration, kDelay, nullptr);
}

void MenuPopupA::Close() {
  if (!showing_) return;
  EnsureAnimators();
  if (!panel) {  // nothing slides, so nothing would ever finish the close
    Closed();
    return;
  }
  fade_->Hide(kDuration, kDelay, nullptr);
  slide_->SlideOut(
      kDuration, kDelay, [this] { Closed(); }, -1, true);
}

void MenuPopupA::Closed() {
  // Taken out of current_ first, so the callback below runs from a local that nothing it does to
  // the pop-up can destroy.
  Request finished = std::move(current_);
  current_ = Request{};
  // A kept-open request with two buttons is the one case that gets no answer here.
  if (finished.kind == Kind::OneButton || !finished.keepOpen) {
    if (finished.second) finished.second();
  }
  // Cleared only after the callback: a request made inside it still finds the pop-up busy, is
  // queued, and opens just below.
  showing_ = false;
  if (queued_) {
    Request next = std::move(*queued_);
    queued_.reset();
    Open(std::move(next));
  }
}

void MenuPopupA::CloseWithSound() {
  PlayButtonSound();
  Close();
}

void MenuPopupA::FirstButton() {
  if (!showing_) return;
  PlayButtonSound();
  // Copied out because Close, when there is no panel to slide, runs Closed at once and empties
  // current_.
  Callback chosen = current_.first;
  // The choice is made: closing a two-button pop-up no longer answers with the second.
  if (current_.kind == Kind::TwoButtons && !current_.keepOpen) current_.second = nullptr;
  // Closing comes before the callback, so a request the callback makes during the slide-out waits
  // its turn.
  if (!current_.keepOpen) Close();
  if (chosen) chosen();
}

void MenuPopupA::SecondButton() {
  if (!showing_ || current_.kind != Kind::TwoButtons) return;
  PlayButtonSound();
  if (current_.keepOpen) {
    if (Callback chosen = current_.second) chosen();
    return;
  }
  // The second callback is not run here; Closed runs it once the panel has slid out.
  Close();
}

void MenuPopupA::EnsureAnimators() {
  // Made on first use, when the scene has set the panels and laid them out at home.
  if (!slide_) slide_ = std::make_unique<PanelSlide>(panel.Get());
  if (!fade_) fade_ = std::make_unique<PanelFade>(backdrop.Get());
}

void MenuPopupA::PlayButtonSound() {
  if (SoundEffectsPlayer* sounds = soundHost.Get()) sounds->PlayButtonSound();
}

}  // namespace vex
