#include "app/session/menu_autopilot.hpp"

#include <utility>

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
constexpr std::string_view kCalendar = "DailyRewardsPanel";
constexpr std::string_view kClaimButton = "Claim";
constexpr std::string_view kCalendarCloseButton = "Close";

// The shown, interactable button of that name, or nullptr.
Button* ShownButton(std::string_view name) {
  for (Button* button : FindObjectsOfType<Button>()) {
    if (button->GetGameObject().GetName() == name && button->IsInteractable()) return button;
  }
  return nullptr;
}

// The shown, interactable button of that name under `panel`, or nullptr.
Button* ShownButtonIn(const GameObject& panel, std::string_view name) {
  for (Button* button : panel.GetComponentsInChildren<Button>()) {
    const GameObject& object = button->GetGameObject();
    if (object.GetName() == name && object.IsActiveInHierarchy() && button->IsInteractable()) {
      return button;
    }
  }
  return nullptr;
}

// The day's reward calendar when it is open over the menu: a player claims what is due, then
// closes it.
Button* CalendarButton() {
  const GameObject* calendar = GameObject::Find(kCalendar);
  if (!calendar || !calendar->IsActiveInHierarchy()) return nullptr;
  if (Button* claim = ShownButtonIn(*calendar, kClaimButton)) return claim;
  return ShownButtonIn(*calendar, kCalendarCloseButton);
}

// What to tap next, with whether it lies over the menu rather than in it: the close button of an
// ad once one shows (the ad covers everything else), the open calendar's buttons, else the
// menu's next button.
std::pair<Button*, bool> NextButton(std::string_view menuButton) {
  if (AdOverlayScreen::Root()) return {ShownButton(kAdCloseButton), true};
  if (Button* calendar = CalendarButton()) return {calendar, true};
  return {ShownButton(menuButton), false};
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
  const auto [button, overMenu] = NextButton(kTaps[next_]);
  const RectTransform* rect = button ? RectTransform::Of(button->GetGameObject()) : nullptr;
  if (!rect) return;  // the panel that holds it is still opening
  const Vector2 at = rect->ScreenPosition();
  if (!pressed_) {
    InputFeed::TouchDown(kFinger, at);
    pressed_ = true;
    pressingOverMenu_ = overMenu;
  } else {
    InputFeed::TouchUp(kFinger, at);
    pressed_ = false;
    if (!pressingOverMenu_) ++next_;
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
