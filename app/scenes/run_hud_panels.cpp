/*
 * Builds the run's panels as children of the driving HUD canvas and hands each to the component
 * that uses it, by filling that component's fields. BuildRunHudPanels finds the canvas by name and
 * runs the steps in a fixed order, because what is built later on a canvas is drawn over what came
 * before. The full and the compact objective display go through the same helpers for their type
 * panels and checkpoint parts, so they differ in place but not in make-up. Panels that wait for an
 * event are left inactive, transparent or both.
 */
#include "app/scenes/run_hud_panels.hpp"

#include <string>

#include "app/scenes/end_screens.hpp"
#include "app/scenes/scene_services.hpp"
#include "app/scenes/ui_kit.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/garage/sound_effects_player.hpp"
#include "game/race/results/game_end_manager.hpp"
#include "game/race/results/objective_display.hpp"
#include "game/race/run/begin_countdown.hpp"
#include "game/race/run/core_manager.hpp"

namespace vex {
namespace {

using namespace ui_kit;

constexpr Color kBackdrop{0.f, 0.f, 0.f, 0.45f};
constexpr Color kFill{0.f, 1.f, 0.8f, 1.f};
// Marks on each checkpoint bar; the full and the compact display each get their own five in
// markImages.
constexpr int kMarks = 5;

// A panel of one objective type: the time left on top, the figure still to go below it.
GameObject* TypePanel(const std::string& name, GameObject& parent, Vector2 position, Text*& time,
                      Text*& figure) {
  GameObject* panel = AddMark(name, parent, position, {360, 140}, kBackdrop);
  time = AddText(name + "Time", *panel, {0, 30}, "", 44);
  figure = AddText(name + "Figure", *panel, {0, -30}, "", 40);
  return panel;
}

// The checkpoint bar, its fills and marks, and the popup of a passed checkpoint.
void CheckpointParts(ObjectivePanels& panels, GameObject& root, Vector2 barAt) {
  // Takes the type both displays share, so one helper fills either. The popup's height follows the
  // bar: a bar at y 0 puts it at -300, the compact display's bar at -20 puts it at -320.
  GameObject* bar = AddMark("CheckpointBar", root, barAt, {600, 20}, kBackdrop);
  panels.checkPointRace = bar->GetComponent<RectTransform>();
  panels.checkPointPassedFillImage =
      AddFill("PassedFill", *bar, {}, {600, 20}, Color{1.f, 0.8f, 0.f, 1.f});
  // Same place and size as the passed fill and added after it, so where both are filled this one
  // covers the other.
  panels.playerProgressFillImage = AddFill("ProgressFill", *bar, {}, {600, 20}, kFill);
  for (int i = 0; i < kMarks; ++i) {
    // Placed along the bar from its left end.
    GameObject* mark = AddMark("Mark" + std::to_string(i), *bar, {}, {12, 36}, Color{1, 1, 1, 1});
    // The five marks are created on the same spot, hung from the middle of the bar's left edge;
    // they are not spread out here.
    panels.markImages.emplace_back(&HangOn(*mark, {0.f, 0.5f}));
  }
  // The popup of a passed checkpoint comes in under the bar's figures.
  GameObject* popup = AddMark("CheckpointReached", root,
                              {ObjectivePanels::kPopupOffX, barAt.y - 300}, {520, 100}, kBackdrop);
  AddText("CheckpointTitle", *popup, {-60, 0}, "CHECKPOINT", 44);
  Text* added = AddText("TimeAdded", *popup, {190, 0}, "", 44);
  panels.checkPointReached = popup->GetComponent<RectTransform>();
  // The object and the text on it are kept in separate fields but are one and the same, so
  // switching timeAdded off hides timeAddedText as well.
  panels.timeAdded = &added->GetGameObject();
  panels.timeAddedText = added;
  popup->SetActive(false);
}

// Adds one holder per digit in the order they are counted, pushing its group and its rectangle
// together, so that entry i of countDownCG and entry i of countDownRect belong to the same digit:
// 0 is "3", 2 is "1". A change to the steps must keep the two lists in step.
void BuildCountdownSteps(BeginCountdown& countdown, GameObject& canvas) {
  const char* steps[] = {"3", "2", "1"};
  for (const char* step : steps) {
    GameObject* holder = AddHolder(std::string("CountdownStep") + step, canvas,
                                   {BeginCountdown::kStepOffX, 120}, {400, 300});
    auto* group = holder->AddComponent<CanvasGroup>();
    // The holder stays active and is hidden by its alpha alone, besides starting at the off-screen
    // x.
    group->SetAlpha(0.f);
    AddText("Digit", *holder, {}, {400, 300}, step, 220);
    countdown.countDownCG.emplace_back(group);
    countdown.countDownRect.emplace_back(holder->GetComponent<RectTransform>());
  }
  countdown.soundPlayer = SoundEffectsPlayer::Find();
}

// The full display names the objective and its type; its own panels hold the checkpoint bar and
// the points, as the compact display holds every type's figures.
void BuildObjectiveDisplays(UIGameObjectiveInfo& objective, GameObject& canvas) {
  GameObject* full = AddHolder("ObjectiveDisplay", canvas, {0, 330}, {1200, 300});
  objective.ownPanels = full;
  // The icons get a holder of their own inside the target, so the target can be switched as a
  // whole while mainObjectiveTarget refers to the inner one.
  GameObject* target = AddHolder("ObjectiveTarget", *full, {0, -60}, {900, 80});
  objective.mainObjectiveTarget = AddHolder("TargetIcons", *target, {}, {900, 80});
  // The banner that announces the objective's text once the race is on; it waits off screen.
  GameObject* banner = AddMark("ObjectiveBanner", canvas, {-UIGameObjectiveInfo::kBannerOffX, 200},
                               {1100, 110}, kBackdrop);
  auto* bannerGroup = banner->AddComponent<CanvasGroup>();
  // Hidden twice over, by zero alpha and by being inactive, so showing the banner takes both a
  // SetActive and a raised alpha.
  bannerGroup->SetAlpha(0.f);
  objective.mainObjective = banner->GetComponent<RectTransform>();
  objective.mainObjectiveCG = bannerGroup;
  objective.mainObjectiveText = AddText("ObjectiveText", *banner, {}, "", 44);
  banner->SetActive(false);
  const char* icons[] = {"PTS", "TIME", "CP", "OVT"};
  // Runs parallel to icons: the field at each index receives the label at the same index, so "CP"
  // lands in raceCheckPointIcon. Reorder both or neither.
  Ref<GameObject>* fields[] = {&objective.pointZoneIcon, &objective.timeBaseIcon,
                               &objective.raceCheckPointIcon, &objective.overtakeIcon};
  for (int i = 0; i < 4; ++i) {
    *fields[i] =
        &AddText(std::string("Icon") + icons[i], *objective.mainObjectiveTarget, {}, icons[i], 40)
             ->GetGameObject();
  }
  // Switches off the parent only. The four icons remain active and lie on one spot, so whoever
  // shows the target must also pick which icon stays on.
  target->SetActive(false);
  // Scratch pointers that each TypePanel call overwrites. They must be copied into the display's
  // fields before the next call, or two panels would end up sharing the same texts.
  Text* time = nullptr;
  Text* figure = nullptr;
  objective.pointBasedRace = TypePanel("PointsPanel", *full, {0, -170}, time, figure);
  objective.pointBasedRaceRemainingTime = time;
  objective.pointBasedRaceRemainingPoint = figure;
  objective.pointBasedRace->SetActive(false);
  CheckpointParts(objective, *full, {0, 0});

  // The compact display hangs from the top left corner, under the distance and score.
  GameObject* compactRoot = AddHolder("ObjectiveCompact", canvas, {}, {640, 300});
  PlaceOnEdge(*compactRoot, {0, 1}, {0, 1}, {20, -230});
  auto& compact = *compactRoot->AddComponent<UIGameObjectiveInfo2>();
  objective.compactDisplay = &compact;
  // The three type panels share one position, so no more than one should be active at a time.
  compact.timeRace = TypePanel("TimePanel", *compactRoot, {-140, 70}, time, figure);
  compact.timeRaceRemainingTime = time;
  compact.timeRaceRemainingDistance = figure;
  compact.overtakeRace = TypePanel("OvertakePanel", *compactRoot, {-140, 70}, time, figure);
  compact.overtakeRaceRemainingTime = time;
  compact.overtakeRaceRemainingOvertake = figure;
  compact.pointBasedRace = TypePanel("PointsPanel", *compactRoot, {-140, 70}, time, figure);
  compact.pointBasedRaceRemainingTime = time;
  compact.pointBasedRaceRemainingPoint = figure;
  // Switched off one by one as well as through the root below, so activating the compact display
  // does not bring up three overlapping panels.
  for (GameObject* panel :
       {compact.timeRace.Get(), compact.overtakeRace.Get(), compact.pointBasedRace.Get()})
    panel->SetActive(false);
  CheckpointParts(compact, *compactRoot, {0, -20});
  // The run's first camera view picks the display that shows.
  compactRoot->SetActive(false);
}

void BuildResultsExtras(GameEndManager& results, GameObject& canvas) {
  constexpr Color kConfettiColours[] = {{1.f, 0.2f, 0.3f, 1.f},
                                        {1.f, 0.85f, 0.1f, 1.f},
                                        {0.2f, 0.8f, 1.f, 1.f},
                                        {0.4f, 1.f, 0.3f, 1.f}};
  // Multiplying by large steps and taking the remainder scatters the pieces without a random
  // source: piece 5 gives 1865 % 1800 - 900 = -835 and 1055 % 500 + 50 = 105. x stays within -900
  // to 899 and y within 50 to 549. With 24 pieces and four colours, each colour appears six times.
  for (int i = 0; i < 24; ++i) {
    // Spread over the upper screen in a fixed pattern.
    const Vector2 at{static_cast<float>((i * 373) % 1800 - 900),
                     static_cast<float>((i * 211) % 500 + 50)};
    GameObject* piece =
        AddMark("Confetti" + std::to_string(i), canvas, at, {24, 14}, kConfettiColours[i % 4]);
    piece->SetActive(false);
    results.confettiList.emplace_back(piece);
  }
  GameObject* rate = AddMark("RatePanel", canvas, {}, {900, 420}, kBackdrop);
  AddText("RateTitle", *rate, {0, 110}, "ENJOYING THE RIDE?", 56);
  AddText("RateText", *rate, {0, 20}, "Rate the game in the store", 40);
  // The handler is bound by its name as text, so renaming it on the results component means
  // changing this string too.
  AddButton("RateLater", *rate, {0, -120}, kSmallButton, "LATER", {{&results, "FalseRateUs"}});
  rate->SetActive(false);
  results.ratePanel = rate;
}

void BuildNitroFlight(CoreManager& run, GameObject& canvas) {
  run.nitroButtonHolder = GameObject::Find("NitroButton");
  // Covers the whole reference screen and is added before the icon, which is therefore drawn on
  // top of the darkening.
  GameObject* overlay = AddMark("NitroOverlay", canvas, {}, kReferenceScreen, kBackdrop);
  overlay->SetActive(false);
  run.nitroButtonOverlay = overlay;
  GameObject* icon = AddMark("NitroIcon", canvas, {}, {120, 120}, kFill);
  AddText("NitroIconLabel", *icon, {}, "N2O", 40);
  icon->SetActive(false);
  run.nitroIconTemplate = icon;
}

}  // namespace

// Needs the HUD canvas, and the nitro button looked up by name, to exist already.
void BuildRunHudPanels(CoreManager& run, BeginCountdown& countdown, UIGameObjectiveInfo& objective,
                       GameEndManager& results) {
  GameObject* canvas = GameObject::Find("DrivingHudCanvas");
  // Without the canvas nothing is built and none of the components' fields are touched.
  if (!canvas) return;
  BuildNitroFlight(run, *canvas);
  BuildCountdownSteps(countdown, *canvas);
  BuildObjectiveDisplays(objective, *canvas);
  // The confetti and the rate panel come over the results panel.
  BuildEndScreens(*canvas, results);
  BuildResultsExtras(results, *canvas);
  // Comes last so that a message covers the countdown, the displays and the results.
  AddMessagePanel(*canvas);
}

}  // namespace vex
