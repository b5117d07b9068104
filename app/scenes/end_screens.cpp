/*
 * Creates the widgets of the continue offer and the results panel and stores references to them in
 * the components that run them: GameEnd for the offer, GameEndManager for the figures,
 * GameUIAnimationManager for the panel's entrance and ButtonUIClick for the clicks. Those
 * components must already be in the scene, because they are looked up or passed in and not created
 * here. Clicks are bound as a target object plus a method name in a string, so renaming a handler
 * means changing its string here as well. Texts created empty are filled in later through the
 * stored references.
 */
#include "app/scenes/end_screens.hpp"

#include <string>

#include "app/scenes/ui_kit.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/ads/ad_and_analytics_manager.hpp"
#include "game/driving_ui/ui_km_button.hpp"
#include "game/menus/button_ui_click.hpp"
#include "game/menus/game_ui_animation_manager.hpp"
#include "game/race/results/game_end.hpp"
#include "game/race/results/game_end_manager.hpp"

namespace vex {
namespace {

using namespace ui_kit;

constexpr Color kShadow{0.f, 0.f, 0.f, 0.8f};
constexpr Color kTimerFill{0.f, 1.f, 0.8f, 1.f};
constexpr Color kTrack{1.f, 1.f, 1.f, 0.2f};
// Row columns are centred at x -420, 0 and 420, so a width of 380 leaves a gap of 40 between them:
// the label ends at -230 and the figure begins at -190.
constexpr Vector2 kRowText{380, 50};
constexpr Color kBannerColor{0.05f, 0.05f, 0.1f, 0.85f};

// A title drawn over its shadow: both texts always show the same words.
void Title(const std::string& name, GameObject& parent, Vector2 position, int fontSize,
           Ref<Text>& title, Ref<Text>& shadow) {
  // The shadow is created first so that the title, a later sibling, is drawn over it. For a title
  // at {0, 320} the shadow stands at {4, 316}.
  Text* under =
      AddText(name + "Shadow", parent, position + Vector2{4, -4}, {1400, 110}, "", fontSize);
  under->SetColor(kShadow);
  shadow = under;
  title = AddText(name, parent, position, {1400, 110}, "", fontSize);
}

// A button that asks for a rewarded ad of `type`.
Button* AdButton(const std::string& name, GameObject& parent, Vector2 position, Vector2 size,
                 const std::string& label, RewardType type) {
  // The reward tag sits on an object of its own beside the button, not on it, and must exist
  // before the button, whose click is bound to it.
  GameObject* holder = GameObject::Create(name + "Tag", &parent.GetTransform());
  auto* tag = holder->AddComponent<RewardTag>();
  tag->rewardType = type;
  return AddButton(name, parent, position, size, label, {{tag, "WatchRewardedAd"}});
}

// Fills in the references of GameEnd and gives ButtonUIClick the same panel, so both act on one
// object. The panel's parts hide with it; the two banners hang from the canvas and have to be
// hidden on their own.
void BuildContinuePanel(GameObject& canvas, GameEnd& offer, ButtonUIClick& buttons) {
  GameObject* panel = AddPanel("ContinuePanel", canvas, false);
  Title("ContinueTitle", *panel, {0, 320}, 96, offer.titleText, offer.titleText1);
  offer.timerText = AddText("ReviveCountdown", *panel, {0, 150}, {300, 180}, "", 150);
  GameObject* track = AddMark("ReviveTimerTrack", *panel, {0, 40}, {640, 26}, kTrack);
  // A child of the track with the same size, so a full bar covers the track and a shrinking one
  // uncovers it.
  offer.timerFillImage = AddFill("ReviveTimerFill", *track, {}, {640, 26}, kTimerFill, 1);

  Button* coins = AddButton("ReviveCoinButton", *panel, {-260, -150}, kWideButton, "REVIVE",
                            {{&offer, "ReviveCash"}});
  offer.ReviveCoinButton = &coins->GetGameObject();
  // Price and coin icon are children of the coin button, placed relative to it, so they move and
  // disappear together with it.
  offer.RevievAmount =
      AddText("RevivePrice", coins->GetGameObject(), {30, -110}, {240, 60}, "", 40);
  GameObject* coin =
      AddMark("ReviveCoinIcon", coins->GetGameObject(), {-90, -110}, {44, 44}, kButtonColor);
  // Despite the field's name, this is the coin mark on the coin button; the ad button gets no icon
  // here.
  offer.reviveAdIcon = coin;
  Button* ad = AdButton("ReviveAdButton", *panel, {260, -150}, kWideButton, "REVIVE (AD)",
                        RewardType::Revive);
  offer.ReviveAdButton = &ad->GetGameObject();
  Button* decline = AddButton("NoThanks", *panel, {0, -340}, {360, 100}, "NO THANKS",
                              {{&buttons, "DeclineRevive"}});
  offer.retryButton = &decline->GetGameObject();
  offer.gameOverContinuePanel = panel;
  buttons.revivePanel = panel;
  // Lets GameEnd decline by itself through the same DeclineRevive that the NO THANKS button calls.
  // The handler holds a Ref and checks it on each call, so it does nothing once the ButtonUIClick
  // is gone.
  offer.declineHandler = [hub = Ref<ButtonUIClick>(&buttons)] {
    if (ButtonUIClick* held = hub.Get()) held->DeclineRevive();
  };

  // The two banners fly across the screen over the run, outside the panel.
  GameObject* timeUp =
      AddMark("TimeUpBanner", canvas, {-GameEnd::kBannerOffX, 120}, {1100, 160}, kBannerColor);
  AddText("TimeUpBannerText", *timeUp, {}, {1000, 140}, "TIME'S UP", 96);
  timeUp->SetActive(false);
  offer.timeUpPopUp = timeUp->GetComponent<RectTransform>();
  GameObject* added =
      AddMark("TimeAddedBanner", canvas, {-GameEnd::kBannerOffX, 120}, {1100, 160}, kBannerColor);
  AddText("TimeAddedBannerText", *added, {}, {1000, 140}, "TIME ADDED", 96);
  auto* addedGroup = added->AddComponent<CanvasGroup>();
  // Hidden twice over, by zero alpha and by being inactive, so showing this banner takes both
  // activating it and raising its alpha. The time-up banner has no group and only needs
  // activating.
  addedGroup->SetAlpha(0.f);
  added->SetActive(false);
  offer.timeAdded = addedGroup;
  // Found by name, so the pause button must be built before this runs; otherwise the reference
  // stays unset.
  if (GameObject* pause = GameObject::Find("Pause"))
    offer.pauseButton = pause->GetComponent<Button>();
}

// One line of the breakdown: what it counts, the run's figure and the coins it paid.
void Row(GameObject& parent, const std::string& name, float y, const std::string& label,
         Ref<Text>* labelText, Ref<Text>* figure, Ref<Text>* money) {
  // The label is made for every row, but the figure and money texts only where the caller passes a
  // place to store them. The points row therefore has no money column and the bonus row no figure.
  Text* shown = AddText(name + "Label", parent, {-420, y}, kRowText, label, 40);
  if (labelText) *labelText = shown;
  if (figure) *figure = AddText(name + "Figure", parent, {0, y}, kRowText, "", 40);
  if (money) *money = AddText(name + "Money", parent, {420, y}, kRowText, "", 40);
}

// Splits the panel into two groups, the figures and the button row, each with its own CanvasGroup
// so that they can fade separately. References go to GameEndManager for the content and to
// GameUIAnimationManager for the entrance.
void BuildResultsPanel(GameObject& canvas, GameEndManager& results, ButtonUIClick& buttons,
                       GameUIAnimationManager& animations) {
  GameObject* panel = AddPanel("LevelCompletePanel", canvas, false);
  // The first child of the panel, so the figures and buttons added after it are drawn over the
  // black.
  GameObject* fade = AddMark("ResultFade", *panel, {}, kReferenceScreen, Color{0, 0, 0, 1});
  fade->SetActive(false);
  animations.fadeImage = fade->GetComponent<Image>();

  GameObject* figures = AddHolder("ResultGroup", *panel, {}, kReferenceScreen);
  animations.resultGroup = figures->AddComponent<CanvasGroup>();
  animations.carrierText = AddText("ResultKind", *figures, {0, 415}, {900, 50}, "", 32);
  Title("ResultTitle", *figures, {0, 345}, 80, results.titleText, results.titleText1);
  results.levelText = AddText("ResultLevel", *figures, {0, 275}, {900, 60}, "", 44);
  results.carrierModeBonusText = AddText("ResultGoldBonus", *figures, {0, 225}, {900, 50}, "", 36);
  GameObject* timeOut = AddMark("TimeOutPanel", *figures, {-640, 345}, {320, 90}, kLockColor);
  AddText("TimeOutLabel", *timeOut, {}, {300, 80}, "TIME OUT", 44);
  timeOut->SetActive(false);
  results.TimeOutPanel = timeOut;
  // Rows step down by 50, from 165 here to -85 for the bonus; a new row means shifting the ones
  // below it along with the total at -145.
  Row(*figures, "Distance", 165, "DISTANCE", nullptr, &results.distanceMeterText,
      &results.distanceMeterMoneyText);
  Row(*figures, "HighSpeed", 115, "HIGH SPEED", nullptr, &results.speedingMeterText,
      &results.speedingMeterMoneyText);
  // The figures' units: the distance in the player's units, the time at high speed in seconds.
  Text* distanceUnit = AddText("ResultDistanceUnit", *figures, {150, 165}, {120, 50}, "", 32);
  auto* units = distanceUnit->GetGameObject().AddComponent<UIKMButton>();
  units->unitText = distanceUnit;
  units->variant = false;
  // The panel starts hidden, so the unit is refreshed when it becomes enabled and not only when it
  // is built.
  units->refreshWhenEnabled = true;
  AddText("ResultHighSpeedUnit", *figures, {150, 115}, {120, 50}, "SEC", 32);
  Row(*figures, "Overtakes", 65, "CLOSE OVERTAKES", nullptr, &results.closeOvertakeText,
      &results.closeOvertakeMoneyText);
  // The label starts empty and its text is handed out as well, because this row's wording is set
  // at run time along with its figure.
  Row(*figures, "OppositeLane", 15, "", &results.oppositeLinePFText, &results.oppositeLineText,
      &results.oppositeLineMoneyText);
  Row(*figures, "Points", -35, "POINTS", nullptr, &results.pointsText, nullptr);
  Row(*figures, "Mission", -85, "BONUS", nullptr, nullptr, &results.missionCompletedMoneyText);
  AddText("TotalLabel", *figures, {-420, -145}, kRowText, "TOTAL", 52);
  results.totalMoneyEarnedText = AddText("TotalMoney", *figures, {420, -145}, kRowText, "", 52);

  // The doubling offer of a plain result, or the follow-up of a career run that refused a
  // continue.
  GameObject* standard = AddHolder("StandardResult", *figures, {}, kReferenceScreen);
  Button* doubler =
      AdButton("DoubleReward", *standard, {0, -235}, {480, 90}, "", RewardType::GameOver);
  // The button's own label is left blank; this separate text inside it carries the amount.
  results.cashDoublerText =
      AddText("DoubleRewardAmount", doubler->GetGameObject(), {}, {460, 80}, "", 40);
  results.doubleOffer = &doubler->GetGameObject();
  animations.RewardSlottext = AddText("RewardSlot", *standard, {480, -235}, {360, 60}, "", 32);
  standard->SetActive(false);
  animations.standardResult = standard;
  GameObject* followUp = AddHolder("OfferFollowUp", *figures, {}, kReferenceScreen);
  AddText("OfferFollowUpText", *followUp, {0, -235}, {900, 80}, "TRY THE LEVEL AGAIN", 44);
  // This follow-up and the standard result occupy the same band at y -235 and both start inactive,
  // so at most one of them should be shown at a time.
  followUp->SetActive(false);
  animations.offerFollowUp = followUp;

  GameObject* row = AddHolder("ResultButtons", *panel, {}, kReferenceScreen);
  // Here restartButton is the group of the whole row, home and next included; the restart button
  // itself goes into restartBtn below.
  animations.restartButton = row->AddComponent<CanvasGroup>();
  const Vector2 size{360, 100};
  Button* restart =
      AddButton("ResultRestart", *row, {-450, -350}, size, "RESTART", {{&buttons, "WintoRestart"}});
  AddButton("ResultHome", *row, {0, -350}, size, "HOME", {{&buttons, "WinToHome"}});
  Button* next =
      AddButton("ResultNext", *row, {450, -350}, size, "NEXT LEVEL", {{&buttons, "WinToNext"}});
  // Both come alive once the panel has come in.
  restart->SetInteractable(false);
  next->SetInteractable(false);
  animations.restartBtn = restart;
  animations.continueBtn = next;
  // The animation manager holds the Button components, to make them clickable, while the results
  // manager holds the objects of the same two buttons.
  results.restartButton = &restart->GetGameObject();
  results.carrrierContinueButton = &next->GetGameObject();

  animations.levelCompletePanel = panel;
  buttons.gameOverPanel = panel;
}

}  // namespace

void BuildEndScreens(GameObject& canvas, GameEndManager& results) {
  auto* buttons = FindObjectOfType<ButtonUIClick>();
  auto* animations = FindObjectOfType<GameUIAnimationManager>();
  GameEnd* offer = FindObjectOfType<GameEnd>();
  // Nothing at all is built without the click hub and the animation manager. A missing GameEnd
  // only drops the continue offer, and the results panel is still made.
  if (!buttons || !animations) return;
  if (offer) BuildContinuePanel(canvas, *offer, *buttons);
  BuildResultsPanel(canvas, results, *buttons, *animations);
}

}  // namespace vex
