#pragma once

#include <functional>
#include <memory>

#include "engine/core/event.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/singleton.hpp"
#include "game/garage/sound_effects_player.hpp"
#include "game/menus/panel_fade.hpp"
#include "game/menus/panel_slide.hpp"

namespace vex {

// The home menu's two-page pop-up: it slides in over a fading backdrop on its first page, can
// switch to a second page (remembering what to do once it has closed), and tells its listeners
// when it has closed.
class MenuPopupB : public SceneSingleton<MenuPopupB> {
 public:
  using Callback = std::function<void()>;

  static constexpr float kDuration = 0.18f;
  static constexpr float kDelay = 0.03f;

  // Set in the scene.
  Ref<GameObject> panel;
  Ref<GameObject> backdrop;
  Ref<GameObject> firstPage;
  Ref<GameObject> secondPage;
  Ref<SoundEffectsPlayer> soundHost;

  // Slides in on the first page.
  void Open();
  void Close();
  void CloseWithSound();
  // Shows the second page at once; `onClose` runs once, when the pop-up has next closed.
  void SwitchToSecondPage(Callback onClose);
  void FadeInSecondPage();
  // From the opening until the close has slid out.
  bool IsShowing() const { return showing_; }

  ListenerId AddClosedListener(std::function<void()> handler) { return closed_.Add(handler); }
  bool RemoveClosedListener(ListenerId id) { return closed_.Remove(id); }

  // Bound by name: the second page without a callback of its own.
  void ShowSecondPage() { SwitchToSecondPage(nullptr); }
  static void RegisterHandlers();

 private:
  void Closed();
  void EnsureAnimators();

  bool showing_ = false;
  Callback pendingClose_;
  Event<> closed_;
  std::unique_ptr<PanelSlide> slide_;
  std::unique_ptr<PanelFade> backdropFade_;
  std::unique_ptr<PanelFade> firstPageFade_;
  std::unique_ptr<PanelFade> secondPageFade_;
};

}  // namespace vex
