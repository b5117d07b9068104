#include "app/session/menu_autopilot.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/core/text_table.hpp"
#include "engine/input/input.hpp"
#include "engine/services/ad_overlay_screen.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/data/data_texts.hpp"
#include "game/menus/home_manager.hpp"
#include "game/menus/ui_animation_manager.hpp"

namespace vex {
namespace {

constexpr int kFinger = 0;
constexpr std::string_view kAdCloseButton = "Close";

// The shown, interactable button of that name, or nullptr.
Button* ShownButton(std::string_view name) {
  for (Button* button : FindObjectsOfType<Button>()) {
    if (button->GetGameObject().GetName() == name && button->IsInteractable()) return button;
  }
  return nullptr;
}

// What to tap next: the close button of an ad over the menu once it shows one (the ad covers
// everything else), else the menu's next button.
Button* NextButton(std::string_view menuButton) {
  if (AdOverlayScreen::Root()) return ShownButton(kAdCloseButton);
  return ShownButton(menuButton);
}

// A panel still moving in: its blocker takes the touches, so the tap waits.
bool MenuIsChanging() {
  const auto* nav = FindObjectOfType<UIAnimationManager>();
  return nav && nav->IsInputBlocked();
}

}  // namespace

void MenuAutopilot::Drive() {
  const HomeManager* home = HomeManager::Instance();
  if (!home || next_ >= kTaps.size()) return;
  const bool adShown = AdOverlayScreen::Root() != nullptr;
  if (next_ == 0 && !pressed_ && !adShown && !home->IsInteractive()) return;
  if (!pressed_ && !adShown && MenuIsChanging()) return;
  Button* button = NextButton(kTaps[next_]);
  const RectTransform* rect = button ? RectTransform::Of(button->GetGameObject()) : nullptr;
  if (!rect) return;  // the panel that holds it is still opening
  const Vector2 at = rect->ScreenPosition();
  if (!pressed_) {
    InputFeed::TouchDown(kFinger, at);
    pressed_ = true;
    pressingAd_ = adShown;
  } else {
    InputFeed::TouchUp(kFinger, at);
    pressed_ = false;
    if (!pressingAd_) ++next_;
  }
}

void RegisterMenuAutopilot() {
  // The first visit starts the run; on the way back from it the menu is left alone.
  auto visits = std::make_shared<int>(0);
  Autopilots::Register(Texts::Get(DataTexts::kMenuScene),
                       [visits]() -> std::unique_ptr<AutopilotDriver> {
                         if ((*visits)++ > 0) return nullptr;
                         return std::make_unique<MenuAutopilot>();
                       });
}

}  // namespace vex
