/*
 * Shows a two-page pop-up that opens on its first page and can swap to the second. Open and Close
 * drive a sliding panel and a fading backdrop, and the end of the slide-out leads to Closed, which
 * runs the stored close callback and then raises closed_.
 */
#include "game/menus/menu_popup_b.hpp"

#include <utility>

#include "engine/core/handler_registry.hpp"

namespace vex {

void MenuPopupB::RegisterHandlers() {
  HandlerRegistry::Register<MenuPopupB>("MenuPopupB", "Open", &MenuPopupB::Open);
  HandlerRegistry::Register<MenuPopupB>("MenuPopupB", "CloseWithSound",
                                        &MenuPopupB::CloseWithSound);
  HandlerRegistry::Register<MenuPopupB>("MenuPopupB", "ShowSecondPage",
                                        &MenuPopupB::ShowSecondPage);
  HandlerRegistry::Register<MenuPopupB>("MenuPopupB", "FadeInSecondPage",
                                        &MenuPopupB::FadeInSecondPage);
}

void MenuPopupB::Open() {
  EnsureAnimators();
  showing_ = true;
  // Both pages are reset on opening, since an earlier showing may have ended on the second.
  firstPageFade_->SetVisible(true);
  secondPageFade_->SetVisible(false);
  slide_->SlideIn(kDuration, kDelay, nullptr, nullptr, 1, true);
  backdropFade_->Show(kDuration, kDelay, nullptr);
}

void MenuPopupB::Close() {
  if (!showing_) return;
  EnsureAnimators();
  if (!panel) {  // nothing slides, so nothing would ever finish the close
    Closed();
    return;
  }
  backdropFade_->Hide(kDuration, kDelay, nullptr);
  slide_->SlideOut(
      kDuration, kDelay, [this] { Closed(); }, -1, true);
}

void MenuPopupB::Closed() {
  showing_ = false;
  // Moved out and cleared before the call, so it runs once, and a callback that stores a new one
  // through SwitchToSecondPage does not lose it.
  Callback pending = std::move(pendingClose_);
  pendingClose_ = nullptr;
  if (pending) pending();
  closed_.Raise();
}

void MenuPopupB::CloseWithSound() {
  if (SoundEffectsPlayer* sounds = soundHost.Get()) sounds->PlayButtonSound();
  Close();
}

void MenuPopupB::SwitchToSecondPage(Callback onClose) {
  EnsureAnimators();
  pendingClose_ = std::move(onClose);
  // Zero duration and delay swap the pages without the timed fade that FadeInSecondPage uses.
  firstPageFade_->Hide(0, 0, nullptr);
  secondPageFade_->Show(0, 0, nullptr);
}

void MenuPopupB::FadeInSecondPage() {
  EnsureAnimators();
  secondPageFade_->Show(kDuration, kDelay, nullptr);
}

void MenuPopupB::EnsureAnimators() {
  // Made on first use, when the scene has set the panels and laid them out at home.
  if (!slide_) slide_ = std::make_unique<PanelSlide>(panel.Get());
  if (!backdropFade_) backdropFade_ = std::make_unique<PanelFade>(backdrop.Get());
  if (!firstPageFade_) firstPageFade_ = std::make_unique<PanelFade>(firstPage.Get());
  if (!secondPageFade_) secondPageFade_ = std::make_unique<PanelFade>(secondPage.Get());
}

}  // namespace vex
