/*
 * Adds to a scene what it needs for connection loss and ads. The two panel builders create their
 * boxes on a given canvas and wire buttons to components by handler name, and both return the
 * panel. ReportRewardedAdButtons works on buttons that already exist, so it has to run after the
 * scene's buttons are built and bound.
 */
#include "app/scenes/scene_services.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "app/scenes/ui_kit.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/ads/ad_scene_helpers.hpp"
#include "game/ads/message_panel.hpp"
#include "game/ads/no_internet.hpp"
#include "game/menus/button_ui_click.hpp"

namespace vex {

using namespace ui_kit;

GameObject* BuildNoInternetScreen(GameObject& canvas, ButtonUIClick* runButtons) {
  GameObject* panel = AddPanel("NoInternetPanel", canvas, false, {0, 0, 0, 0.85f});
  GameObject* box = AddMark("NoInternetBox", *panel, {0, 0}, {1200, 560}, kPanelColor);
  AddText("Title", *box, {0, 180}, "NO INTERNET CONNECTION", 60);
  // The watcher sits beside the panel, not inside it, so switching the panel off does not switch
  // off the component that has to bring it back.
  GameObject* holder = GameObject::Create("NoInternetWatch", &canvas.GetTransform());
  auto* watch = holder->AddComponent<NoInternet>();
  watch->noInternetPanel = panel;
  watch->tryAgainText =
      AddText("TryAgain", *box, {0, 40}, "Check your connection and try again.", 40)
          ->GetGameObject();
  GameObject* checking = &AddText("Checking", *box, {-40, 40}, "CHECKING", 44)->GetGameObject();
  // The checking text and its dots start hidden, leaving the try-again text, which occupies the
  // same height in the box, as the one first seen.
  checking->SetActive(false);
  watch->checkingText = checking;
  Text* dots = AddText("Dots", *box, {140, 40}, "", 44);
  dots->GetGameObject().SetActive(false);
  watch->dotText = dots;
  watch->retryButton =
      AddButton("Retry", *box, {0, -150}, kWideButton, "RETRY", {{watch, "OnRetry"}})
          ->GetGameObject();
  // With null there is no close button and no link to the run, so retry is the one button on the
  // panel.
  if (runButtons) {
    watch->uiEventForwarder = runButtons;
    runButtons->noInternetPanel = panel;
    AddButton("Close", *box, {520, 210}, {110, 110}, "X", {{runButtons, "CloseNoInternetPanel"}});
  }
  return panel;
}

GameObject* AddMessagePanel(GameObject& canvas) {
  GameObject* panel = AddPanel("MessagePanel", canvas, false, {0, 0, 0, 0.5f});
  auto* messages = panel->AddComponent<MessagePanel>();
  GameObject* box = AddMark("MessageBox", *panel, {0, 0}, {1100, 380}, kPanelColor);
  AddText("MessageText", *box, {0, 60}, "", 48);
  AddButton("MessageClose", *box, {0, -100}, kSmallButton, "OK", {{messages, "Close"}});
  return panel;
}

void ReportRewardedAdButtons() {
  // The handlers through which a button asks for a rewarded ad.
  constexpr std::array<std::string_view, 2> kAdRequests{"WatchRewardedAd", "RequestAdNitro"};
  for (Button* button : FindObjectsOfType<Button>(true)) {
    const auto& calls = button->OnClick().BoundCalls();
    // Matches by the bound handler's name; one matching call among several is enough.
    const bool asksForAd = std::any_of(calls.begin(), calls.end(), [&](const auto& call) {
      return std::find(kAdRequests.begin(), kAdRequests.end(), call.member) != kAdRequests.end();
    });
    // A button that already reports keeps its component and name, so calling this again adds no
    // second one.
    if (!asksForAd || button->GetGameObject().GetComponent<ButtonAnalytics>()) continue;
    button->GetGameObject().AddComponent<ButtonAnalytics>()->buttonName =
        button->GetGameObject().GetName();
  }
}

void AddArrivalInterstitial() {
  GameObject::Create("ArrivalInterstitial")->AddComponent<TransitionInterstitialTrigger>();
}

}  // namespace vex
