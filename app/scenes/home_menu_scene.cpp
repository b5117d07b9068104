/*
 * Assembles the home menu out of code: a camera, an event system, a sound object, one canvas for
 * the panels and one root object for the menu's components. BuildHomeMenuScene fills a MenuParts
 * with those pointers and passes it to one builder after another; each makes its widgets under the
 * canvas, stores the ones that change later in fields of the components, and binds buttons to
 * handlers by name. The call order carries meaning twice over: later siblings lie over earlier
 * ones, and some builders read pointers that an earlier one stored. The cards, padlocks and glows
 * are built by small helpers that the mode and time-of-day panels share.
 */
#include "app/scenes/home_menu_scene.hpp"

#include <fmt/format.h>

#include <array>
#include <string>

#include "app/scenes/garage_scene.hpp"
#include "app/scenes/home_menu_parts.hpp"
#include "app/scenes/menu_ads_hub.hpp"
#include "app/scenes/menu_cross_promo.hpp"
#include "app/scenes/menu_navigation.hpp"
#include "app/scenes/menu_offers.hpp"
#include "app/scenes/menu_popups.hpp"
#include "app/scenes/menu_quality_buttons.hpp"
#include "app/scenes/scene_services.hpp"
#include "app/scenes/sound_bank.hpp"
#include "app/scenes/sound_toggles.hpp"
#include "app/scenes/ui_kit.hpp"
#include "app/scenes/workshop_panels.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handler_registry.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/text_table.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/services/device.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/shine_effect.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "game/ads/ad_and_analytics_manager.hpp"
#include "game/data/menu/menu_manager_connector.hpp"
#include "game/data/menu/menu_sound.hpp"
#include "game/data/menu/settings_view.hpp"
#include "game/garage/sound_effects_player.hpp"
#include "game/menus/home_manager.hpp"
#include "game/menus/loading_screen_manager.hpp"
#include "game/menus/menu_texts.hpp"
#include "game/menus/panel_fade.hpp"
#include "game/menus/quality_manager.hpp"
#include "game/menus/settings_control.hpp"
#include "game/menus/sound_manager.hpp"
#include "game/menus/ui_animation_manager.hpp"
#include "game/menus/ui_level_datainfo.hpp"
#include "game/menus/vibration_switch.hpp"

namespace vex {
namespace {

using namespace ui_kit;

// The times of day sit above the middle of their screen; the road choice lies under them.
constexpr float kTimesY = 200.f;

// The developer's shortcuts along the foot of the home screen, shown in debug builds only: the
// driving scenes at once, and any career level by its number.
void BuildDeveloperTools(MenuParts& m, GameObject& home) {
  // The tools are made in every build and switched off at the end of this function outside debug
  // builds, so levelCheatField is set either way.
  GameObject* tools = AddHolder("DeveloperTools", home, {0, -370}, {860, 160});
  const Vector2 kTool{270, 64};
  AddButton("MainRoad", *tools, {-290, 40}, kTool, "MAIN ROAD", {{m.home, "LoadMainRoad"}});
  AddButton("MainRoadNight", *tools, {0, 40}, kTool, "MAIN NIGHT", {{m.home, "LoadMainRoadNight"}});
  Button* winter = AddButton("WinterNight", *tools, {290, 40}, kTool, "WINTER NIGHT",
                             {{m.home, "LoadWinterNight"}});
  // The build has no winter road yet; its shortcut waits for it.
  winter->SetInteractable(SceneManager::BuildIndexOf(Texts::Get(MenuTexts::kWinterNightScene)) >=
                          0);
  // The mark is only a coloured box until its image is made a raycast target below; without that a
  // tap would pass the input field by.
  GameObject* field = AddMark("LevelCheatField", *tools, {-140, -40}, kTool, kPanelColor);
  auto* input = field->AddComponent<InputField>();
  field->GetComponent<Image>()->SetRaycastTarget(true);
  // The field names what it takes until a number is typed.
  Text* hint = AddText("Hint", *field, {0, 0}, "LEVEL", 32);
  hint->SetColor(kCaptionColor);
  input->SetPlaceholder(hint);
  // The typed text lies at the same spot and size as the hint; the input field shows the hint only
  // while it is empty.
  input->SetTextComponent(AddText("Typed", *field, {0, 0}, "", 32));
  m.home->levelCheatField = input;
  AddButton("CheatLevel", *tools, {150, -40}, {200, 64}, "GO", {{m.home, "CheatLevel"}});
  tools->SetActive(Device::IsDebugBuild());
}

// The only menu panel of this file that starts shown, apart from the loading cover. It registers
// itself as m.nav->menu, whose sibling index later decides where the garage is placed, so it has
// to be built before that step.
void BuildHomePanel(MenuParts& m) {
  // The showroom's car shows faintly behind the home menu, the lowest of the panels.
  GameObject* panel = AddPanel("HomePanel", *m.canvas, true, {0.08f, 0.09f, 0.12f, 0.85f});
  m.nav->menu = panel;
  HomeManager& h = *m.home;
  AddText("Title", *panel, {0, 380}, "VEX ROAD", 96);
  h.levelPercent = AddText("LevelPercent", *panel, {0, 250}, "");
  h.progressFillImage = AddFillBar("Progress", *panel, {0, 190}, {600, 20}, kButtonColor);
  // The fill image is a child of the whole bar, so the parent is what is kept here: hiding it
  // takes the track away along with the fill.
  h.progressObject =
      &h.progressFillImage->GetGameObject().GetTransform().GetParent()->GetGameObject();
  // It stands at the same height as the progress bar, y 190, so only one of the two can be shown
  // without overlapping the other.
  h.allClearedObject =
      AddText("AllCleared", *panel, {0, 190}, "ALL LEVELS CLEARED")->GetGameObject();
  AddButton("PlayButton", *panel, {0, -60}, {520, 180}, "PLAY",
            {{m.nav, "OnModeSelectionOpen"}, {m.home, "AD_Home2Mode"}});
  // The garage and the settings stand on the foot of the screen, higher while a banner is there.
  GameObject* bottom = AddHolder("BottomButtons", *panel, {}, {kReferenceScreen.x, kWideButton.y});
  // The row is anchored to the middle of the bottom edge and not to the screen's centre, so it
  // stays at the foot on a taller canvas. HomeManager keeps the rect to move the row; both buttons
  // are its children and move with it.
  RectTransform& row = PlaceOnEdge(*bottom, {0.5f, 0}, {0.5f, 0}, {0, HomeManager::kHomeButtonY});
  h.homebutton = &row;
  AddButton("GarageButton", *bottom, {-640, 0}, kWideButton, "GARAGE",
            {{m.home, "AD_Home2Garage"},
             {m.home, "HideBanner"},
             {m.home, "EnterGarage"},
             {m.nav, "Garage"}});
  AddButton("SettingsButton", *bottom, {640, 0}, kWideButton, "SETTINGS",
            {{m.nav, "OnSettingPanelOpen"}, {m.home, "AD_Home2Settings"}});
  AddButton("DailyRewardButton", *panel, {-640, 200}, kWideButton, "DAILY REWARD",
            {{m.nav, "OpenDailyRewards"}, {m.home, "AD_Home2DailyReward"}});
  h.rateUsEntry = AddButton("RateUsButton", *panel, {640, 200}, kWideButton, "RATE US",
                            {{m.home, "RateusPopupOpen"}})
                      ->GetGameObject();
  BuildDeveloperTools(m, *panel);
}

// The player's cash and gold along the top, over the home menu and the garage alike.
void BuildWallet(MenuParts& m) {
  // The garage panel must exist and already have its final place among its siblings, since the
  // index is worked out here once: with the home panel at 0 and the garage at 1, the wallet goes
  // to 2 and the panels above shift up by one. Moving the garage afterwards would not take the
  // wallet along.
  GameObject* wallet = AddHolder("Wallet", *m.canvas, {0, 0}, kReferenceScreen);
  m.home->cashText = AddCounter("Cash", *wallet, {-kWalletX, kWalletY}, "CASH");
  m.home->gemText = AddCounter("Gold", *wallet, {kWalletX, kWalletY}, "GOLD");
  // It lies just over the garage, under the panels that open over both.
  wallet->GetTransform().SetSiblingIndex(m.nav->garage->GetTransform().GetSiblingIndex() + 1);
}

// The frame colours are shared: the locked one serves the mode cards, the time-of-day cards and
// the endless card's corner marks, so a change here shows on both screens.
constexpr Color kLockedFrame{0.35f, 0.36f, 0.4f, 1};
constexpr Color kEndlessFrame{0.1f, 0.75f, 0.9f, 1};
constexpr Color kPadlockColor{0.9f, 0.75f, 0.3f, 1};
constexpr Color kGlowColor{1, 0.85f, 0.4f, 0.45f};

// A padlock: its body, and the shackle over it.
RectTransform& AddPadlock(GameObject& parent, Vector2 position) {
  // The parts overlap in the order they are added. The shackle spans y -5 to 41, the hole -1 to 29
  // and the body -43 to 7, so the body covers the lower ends and an arch 12 thick at the top and
  // 10 at the sides remains.
  GameObject* padlock = AddHolder("Padlock", parent, position, {70, 90});
  RectTransform& rect = *RectTransform::Of(*padlock);
  AddMark("Shackle", *padlock, {0, 18}, {46, 46}, kPadlockColor);
  // Painted in the lock backdrop's colour, so that it reads as an opening in the shackle; on
  // another background it would show as a patch.
  AddMark("ShackleHole", *padlock, {0, 14}, {26, 30}, kLockColor);
  AddMark("Body", *padlock, {0, -18}, {70, 50}, kPadlockColor);
  return rect;
}

// A mode or time-of-day card that the career opens: a frame round a dark face with a stripe
// and the title, and over it while locked a backdrop, a padlock and the plate naming the level
// that opens it; its new-badge once open.
LockableChoice AddLockableChoice(const std::string& name, GameObject& panel, Vector2 at,
                                 const char* label, int opensAtIndex,
                                 std::initializer_list<Binding> bindings) {
  // The card is always built in its locked look, whatever the player's progress; opening it is
  // left to the holder of the returned struct. That struct only points at the scene's objects, so
  // copying it into a vector copies no widgets.
  LockableChoice c;
  Button* button = AddButton(name, panel, at, kWideButton, label, bindings);
  GameObject& card = button->GetGameObject();
  c.button = button;
  // The button's own image serves as the frame. The face added next is 16 smaller each way and
  // leaves a rim of 8 on each side, so recolouring this image changes just the rim.
  c.frame = card.GetComponent<Image>();
  AddMark("Face", card, {0, 0}, kWideButton - Vector2{16, 16}, kPanelColor);
  c.stripe = AddMark("Stripe", card, {0, 52}, {kWideButton.x - 16, 14}, kButtonColor)
                 ->GetComponent<Image>();
  // The title over the face, under the lock.
  c.title = &LabelOf(*button);
  // The label was made together with the button and so lies below the face and the stripe. It is
  // moved to the end before the lock parts are added; done after them, it would lie over the
  // backdrop and the padlock.
  Place(c.title->GetGameObject(), {0, -6}, {400, 80});
  c.title->GetTransform().SetAsLastSibling();
  c.shine = card.AddComponent<ShineEffect>();
  // A vertical fill instead of a plain mark, so the cover can be drawn back by its fill amount.
  c.lockBackdrop = AddFill("LockBackdrop", card, {0, 0}, kWideButton, kLockColor, 1,
                           Image::FillMethod::Vertical);
  c.padlock = &AddPadlock(card, {-150, 0});
  GameObject* plate = AddMark("UnlockPlate", card, {70, -48}, {250, 48}, kPanelColor);
  // Level indices count from 0 and the plate from 1: an index of 2 is shown as level 3. The
  // pattern comes from the text table, so fmt can check it only at run time, and a malformed one
  // throws there.
  AddText("Level", *plate, {0, 0}, {240, 44},
          fmt::format(fmt::runtime(Texts::Get(MenuTexts::kUnlocksAtLevel)), opensAtIndex + 1), 30);
  c.plate = RectTransform::Of(*plate);
  GameObject* badge = AddMark("NewBadge", card, {165, 75}, {110, 50}, {0.85f, 0.15f, 0.15f, 1});
  AddText("New", *badge, {0, 0}, {100, 44}, "NEW", 30);
  // Only the badge starts hidden; the lock parts above start shown.
  badge->SetActive(false);
  c.badge = badge;
  return c;
}

// A warm glow behind a card, lit for a moment as it opens.
GameObject* AddGlow(const std::string& name, GameObject& panel, Vector2 at) {
  // The glow is 80 larger than the card each way and so shows as a rim of 40 around it. Going to
  // sibling index 0 puts it behind everything in the panel, so it does not matter whether the
  // cards are made before or after it.
  GameObject* glow = AddMark(name, panel, at, kWideButton + Vector2{80, 80}, kGlowColor);
  glow->GetTransform().SetSiblingIndex(0);
  glow->SetActive(false);
  return glow;
}

// Career is a plain button with the mode argument 0; the two modes that have to be unlocked come
// from the loop. Entry i of the name, label, argument and place arrays, of modeUnlockedLevel and
// of modeButtons all mean the same mode, so a new mode needs an entry in each.
void BuildModePanel(MenuParts& m) {
  GameObject* panel = AddPanel("ModeSelectPanel", *m.canvas, false);
  HomeManager& h = *m.home;
  h.modeSelectPanel = panel;
  m.nav->modeSelectPanel = panel;
  AddText("Title", *panel, {0, 400}, "CHOOSE A MODE", 72);
  AddButton("CareerMode", *panel, {-560, 0}, kWideButton, "CAREER",
            {{m.home, "SelectMode", "0"}, {m.nav, "OnDayNightOpen"}});
  // A second way into career: it selects mode 0 as the card above does, but opens the level grid
  // and not the time of day.
  AddButton("CareerLevels", *panel, {-560, -170}, {420, 110}, "LEVELS",
            {{m.home, "SelectMode", "0"}, {m.home, "OpenLevelSelect"}, {m.home, "AD_Mode2Track"}});
  // Set before the loop, which reads these indices for the text of the unlock plates.
  h.modeUnlockedLevel = {HomeManager::kEndlessUnlockAt, HomeManager::kTimedUnlockAt};
  const char* names[] = {"EndlessMode", "TimedMode"};
  const char* labels[] = {"ENDLESS", "TIME ATTACK"};
  const char* arguments[] = {"1", "2"};
  const Vector2 places[] = {{0, 0}, {560, 0}};
  // The order matters, as the entries differ only by index: 0 and 1 both lie behind the endless
  // card, 2 behind the time attack card.
  h.glowPartical = {AddGlow("EndlessGlow", *panel, places[0]),
                    AddGlow("EndlessUnlockGlow", *panel, places[0]),
                    AddGlow("TimedUnlockGlow", *panel, places[1])};
  for (int i = 0; i < 2; ++i) {
    // The position in modeButtons is one less than the mode's number: entry 0 sends "1", entry 1
    // sends "2", since career has no entry here.
    h.modeButtons.push_back(AddLockableChoice(
        names[i], *panel, places[i], labels[i], h.modeUnlockedLevel[static_cast<std::size_t>(i)],
        {{m.home, "SelectMode", arguments[i]}, {m.nav, "OnDayNightOpen"}}));
  }
  // The endless card's corner marks, lit once it is open.
  GameObject& endless = h.modeButtons[0].button->GetGameObject();
  // Added after the card's lock parts, so the marks lie over the backdrop and stay visible while
  // the card is locked; hence their start in the locked colour.
  h.endlessImage = {
      AddMark("CornerLeft", endless, {-196, -63}, {20, 16}, kLockedFrame)->GetComponent<Image>(),
      AddMark("CornerRight", endless, {196, -63}, {20, 16}, kLockedFrame)->GetComponent<Image>()};
  h.lockedBorderColor = kLockedFrame;
  h.unlockedBorderColor = kButtonColor;
  h.endlessBorderColor = kEndlessFrame;
  GameObject* endlessBest = AddMark("EndlessBest", *panel, {0, -170}, {420, 120}, kPanelColor);
  h.infiniteHighScore = endlessBest;
  h.infiniteDistanceText = AddText("Distance", *endlessBest, {0, 25}, "", 32);
  h.infinitePointsText = AddText("Points", *endlessBest, {0, -25}, "", 32);
  GameObject* timedBest = AddMark("TimedBest", *panel, {560, -170}, {420, 120}, kPanelColor);
  h.timeTrialHighScore = timedBest;
  h.timeTrialDistanceText = AddText("Distance", *timedBest, {0, 25}, "", 32);
  h.timeTrialPointsText = AddText("Points", *timedBest, {0, -25}, "", 32);
  // Both score boxes are built with empty texts and stay hidden until they are switched on through
  // the fields above.
  endlessBest->SetActive(false);
  timedBest->SetActive(false);
  AddButton("Back", *panel, {-800, 440}, kSmallButton, "BACK",
            {{m.nav, "OnModeSelectionClose"}, {m.home, "AD_Mode2"}, {m.home, "crosspromeopenbtn"}});
}

// Three cards at x -560, 0 and 560. The first is a plain button and the others are lockable, which
// gives two numberings: selectTickImage is indexed by the time itself, 0 to 2, while
// dayNightModeButtons and dayNightModeUnlockedLevel leave the morning out and use i - 1.
void BuildTimeOfDayPanel(MenuParts& m) {
  GameObject* panel = AddPanel("DayNightSelectPanel", *m.canvas, false);
  HomeManager& h = *m.home;
  m.nav->dayNightSelectPanel = panel;
  AddText("Title", *panel, {0, 400}, "CHOOSE THE TIME OF DAY", 72);
  // Zero-based level indices for the evening and the midnight; their plates read level 3 and level
  // 5.
  h.dayNightModeUnlockedLevel = {2, 4};
  const char* names[] = {"Morning", "Evening", "Midnight"};
  const char* arguments[] = {"0", "1", "2"};
  for (int i = 0; i < 3; ++i) {
    const Vector2 at{static_cast<float>(i - 1) * 560, kTimesY};
    // The array behind the list lives as long as this variable, that is for one pass of the loop,
    // which covers whichever of the two calls below takes it. A pointer to the list must not be
    // kept beyond that.
    const std::initializer_list<Binding> bindings = {{m.home, "SelectDayNight", arguments[i]},
                                                     {m.nav, "ModeSlotAnimation"}};
    Button* button = nullptr;
    if (i == 0) {  // the morning is always open
      button = AddButton(names[i], *panel, at, kWideButton, names[i], bindings);
    } else {
      h.dayNightModeButtons.push_back(AddLockableChoice(
          names[i], *panel, at, names[i],
          h.dayNightModeUnlockedLevel[static_cast<std::size_t>(i - 1)], bindings));
      // The button's pointer is taken out of the entry, and no reference to the entry itself is
      // held, because the next push_back may move the vector's storage.
      button = h.dayNightModeButtons.back().button.Get();
    }
    // A child of the button but placed 110 below its centre, so the tick moves and hides with its
    // card. For the lockable cards it is added after the lock parts.
    GameObject* tick = AddMark("Tick", button->GetGameObject(), {0, -110}, {60, 60}, kButtonColor);
    tick->SetActive(false);
    h.selectTickImage[static_cast<std::size_t>(i)] = tick;
  }
  h.dayNightLockedBorderColor = kLockedFrame;
  h.dayNightUnlockedBorderColor = kButtonColor;
  h.dayNightTitleLockedColor = kCaptionColor;
  h.dayNightTitleUnlockedColor = Color::White();
  // The way back closes two panels, because the road choice is a separate panel lying over this
  // one.
  AddButton("Back", *panel, {-800, 440}, kSmallButton, "BACK",
            {{m.nav, "OnDayNightClose"}, {m.nav, "OnSelectWayClose"}});
}

// The road is chosen on the time-of-day screen, under the times: it opens and closes with them,
// and a road tapped before a time asks for the time first. Its panel lies over the times'
// without hiding them or taking their touches.
void BuildRoadPanel(MenuParts& m) {
  // This panel must be created after the time-of-day panel to lie over it. Its title at y 20 and
  // its buttons at y -140 keep below the time cards, which sit at y 200; moving either group means
  // checking the other.
  GameObject* panel = AddPanel("SelectWayPanel", *m.canvas, false);
  Image* backdrop = panel->GetComponent<Image>();
  backdrop->SetColor({0, 0, 0, 0});
  backdrop->SetRaycastTarget(false);
  m.nav->selectWayPanel = panel;
  AddText("Title", *panel, {0, 20}, "CHOOSE THE ROAD", 56);
  // The direction arguments are 1 and 2, unlike the modes and times, which start at 0.
  AddButton("OneWay", *panel, {-300, -140}, kWideButton, "ONE WAY",
            {{m.home, "DirectionType", "1"}});
  AddButton("TwoWay", *panel, {300, -140}, kWideButton, "TWO WAY",
            {{m.home, "DirectionType", "2"}});
}

// The career's levels: the chosen level's facts, a grid of every level (those up to the current
// one open) and a button for the current level.
void BuildLevelPanel(MenuParts& m) {
  // The fact texts are created empty and handed to the UILevelDatainfo on the root object, while
  // the panel and the level buttons go to HomeManager.
  GameObject* panel = AddPanel("LevelSelectPanel", *m.canvas, false);
  m.home->levelSelectPanel = panel;
  UILevelDatainfo& info = *m.levels;
  info.levelNumberText = AddText("LevelNumber", *panel, {0, 400}, "", 72);
  info.objectiveText = AddText("Objective", *panel, {0, 310}, "");
  // The level's required rating beside the car's (which the workshop writes).
  info.requiredRatingText = AddText("RequiredRating", *panel, {-300, 220}, "");
  info.cashRewardText = AddText("CashReward", *panel, {-300, 130}, "");
  info.goldRewardText = AddText("GoldReward", *panel, {300, 130}, "");
  constexpr int kColumns = 20;
  constexpr Vector2 kCell{88, 70};
  // The box holds 5 rows of 20, so 100 levels. The 5 here and the middle row 2 in the loop belong
  // together: more than 100 levels would run out below the box unless both are changed.
  GameObject* grid = AddHolder("Levels", *panel, {0, -100}, {kColumns * kCell.x, 5 * kCell.y});
  for (int index = 0; index < HomeManager::kCareerLevels; ++index) {
    const int column = index % kColumns;
    const int row = index / kColumns;
    // Cells are centred on the grid's middle, with row 0 at the top. Index 27 is column 7 of row
    // 1: x is (7 - 9.5) * 88 = -220 and y is (2 - 1) * 70 = 70.
    const Vector2 at{(static_cast<float>(column) - (kColumns - 1) / 2.f) * kCell.x,
                     (2 - static_cast<float>(row)) * kCell.y};
    const std::string number = std::to_string(index + 1);
    Button* level = AddButton("Level" + number, *grid, at, {80, 60}, number, {},
                              {.labelBox = {76, 56}, .fontSize = 30});
    // The label counts from 1 but the handler receives the zero-based index: the button reading 28
    // sends "27".
    level->OnClick().Bind(*m.home, "SelectLevel", std::to_string(index));
    // Appended in level order, so levelButtons[i] is the button of level index i.
    m.home->levelButtons.emplace_back(level);
  }
  AddButton("PlayLevel", *panel, {0, -400}, kWideButton, "PLAY", {{m.home, "SelectUnlockedLevel"}});
  AddButton("Close", *panel, {-800, 440}, kSmallButton, "BACK",
            {{m.home, "CloseLevelSelect"}, {m.home, "AD_Track2Mode"}});
}

// A switch of the settings screen that shows its state, under its label.
void ShowsItsState(SettingSwitch& toggle, Button* button) {
  // Both words are made at one spot on the button and put in opposite lists, so the switch shows
  // one or the other. They are appended and do not replace earlier ones, so calling this twice for
  // one switch would leave two sets on it.
  const OnOffWords words = AddOnOffWords(button->GetGameObject(), {0, -48});
  toggle.type = SettingSwitch::Type::Switch;
  toggle.onImages.emplace_back(words.on);
  toggle.offImages.emplace_back(words.off);
}

// The three tabs are boxes of equal size at the same place, and only one is meant to be shown at a
// time. Each control is a child of its tab's box and disappears with it, and the position in
// `slots`, in settingTabs and in the tab button's argument is the same number.
void BuildSettingsPanel(MenuParts& m) {
  GameObject* panel = AddPanel("SettingPanel", *m.canvas, false);
  m.nav->settingPanel = panel;
  SettingsControl& s = *m.settings;
  const char* tabs[] = {"GENERAL", "CONTROLS", "ADVANCED"};
  const char* arguments[] = {"0", "1", "2"};
  // The loop reads `tabs` and `arguments` up to kSettingsTabs, and the controller cards reuse
  // `arguments` up to kControllerModes. Both arrays have three entries, so raising either constant
  // needs new entries first.
  std::array<GameObject*, UIAnimationManager::kSettingsTabs> slots{};
  for (int i = 0; i < UIAnimationManager::kSettingsTabs; ++i) {
    const float x = static_cast<float>(i - 1) * 460;
    AddButton(std::string("Tab") + tabs[i], *panel, {x, 400}, kWideButton, tabs[i],
              {{m.nav, "OnTabButtonClick", arguments[i]}});
    slots[static_cast<std::size_t>(i)] =
        AddMark(std::string("Slots") + tabs[i], *panel, {0, -80}, {1400, 640}, kPanelColor);
    m.nav->settingTabs[i] = slots[static_cast<std::size_t>(i)];
  }
  GameObject& general = *slots[0];
  AddSoundToggles(general, {-225, 30}, {-225, 200}, kWideButton, &s, nullptr);
  // The two readouts stand at the heights of the sound toggles, 200 and 30, so each reads as part
  // of its row.
  s.musicLevelText = AddText("MusicLevel", general, {450, 200}, "", 40);
  s.soundFxLevelText = AddText("EffectsLevel", general, {450, 30}, "", 40);
  AddButton("Metric", general, {-450, -140}, kWideButton, "KM/H", {{&s, "OnUnitTypeChangedOn"}});
  AddButton("Imperial", general, {0, -140}, kWideButton, "MPH", {{&s, "OnUnitTypeChangedOFF"}});
  // Metric counts as the on state of the unit switch and imperial as the off state, so the mark
  // beside KM/H goes into onImages and the one beside MPH into offImages.
  s.unitToggle.onImages.emplace_back(
      AddMark("MetricShown", general, {-250, -140}, {50, 50}, kButtonColor));
  s.unitToggle.offImages.emplace_back(
      AddMark("ImperialShown", general, {200, -140}, {50, 50}, kButtonColor));
  AddButton("Language", general, {450, -140}, kWideButton, "LANGUAGE", {{&s, "NextLanguage"}});
  // The component is added before its button because the binding needs its address.
  auto& vibration = *general.AddComponent<VibrationSwitch>();
  Button* vibrate = AddButton("Vibration", general, {-450, -300}, {420, 100}, "VIBRATION",
                              {{&vibration, "VibrationOnCLick"}});
  // The two indicators share one spot, so only one should be active at a time; the invert button's
  // pair further down is laid out the same way.
  vibration.onIndicator = AddMark("On", vibrate->GetGameObject(), {160, 0}, {50, 50}, kButtonColor);
  vibration.offIndicator = AddMark("Off", vibrate->GetGameObject(), {160, 0}, {50, 50}, kLockColor);

  GameObject& controls = *slots[1];
  const char* cards[] = {"Tilt", "Buttons", "Wheel"};
  for (int i = 0; i < SettingsControl::kControllerModes; ++i) {
    Button* card = AddButton(std::string("Controller") + cards[i], controls,
                             {static_cast<float>(i - 1) * 450, 180}, kWideButton, cards[i],
                             {{&s, "OnControllerTypeChanged", arguments[i]}});
    // The bar belongs to the card whose button sends the same number: tilt 0, buttons 1, wheel 2.
    s.controllerCards[static_cast<std::size_t>(i)] =
        AddMark("Chosen", card->GetGameObject(), {0, -100}, {300, 16}, kButtonColor);
  }
  Slider* sensitivity = AddSlider("Sensitivity", controls, {-150, 0}, {700, 60});
  // Bound without a fixed argument, unlike the numbered buttons, since this event concerns the
  // slider's own value.
  sensitivity->OnValueChanged().Bind(s, "OnSensitivityChanged");
  s.sensitivitySlider = sensitivity;
  s.sensitivityText = AddText("SensitivityText", controls, {450, 0}, "", 40);
  ShowsItsState(s.throttleToggle, AddButton("AutoThrottle", controls, {-450, -180}, kWideButton,
                                            "AUTO THROTTLE", {{&s, "OnAutomaticThrottleClicked"}}));
  ShowsItsState(s.gearToggle, AddButton("AutoGear", controls, {0, -180}, kWideButton, "AUTO GEAR",
                                        {{&s, "OnAutomaticGearClicked"}}));
  Button* invert = AddButton("InvertControls", controls, {450, -180}, kWideButton, "INVERT",
                             {{&s, "InvertControlsOnClick"}});
  s.onInvertControls = AddMark("On", invert->GetGameObject(), {160, 0}, {50, 50}, kButtonColor);
  s.offInvertControls = AddMark("Off", invert->GetGameObject(), {160, 0}, {50, 50}, kLockColor);

  GameObject& advanced = *slots[2];
  // The label says EFFECTS, but the button drives the blood setting and has nothing to do with the
  // sound effects of the general tab.
  ShowsItsState(s.bloodToggle, AddButton("Blood", advanced, {-450, 100}, kWideButton, "EFFECTS",
                                         {{&s, "OnShowBloodClicked"}}));
  ShowsItsState(s.mirrorToggle, AddButton("Mirrors", advanced, {0, 100}, kWideButton, "MIRRORS",
                                          {{&s, "OnMirrorsEnabledClicked"}}));
  ShowsItsState(s.dashboardToggle, AddButton("Dashboard", advanced, {450, 100}, kWideButton,
                                             "DASHBOARD", {{&s, "OnFloatingDahsboardClicked"}}));
  AddButton("PrivacyPolicy", advanced, {-540, -320}, {300, 90}, "PRIVACY POLICY",
            {{&s, "PrivacyPolicy"}});
  // soundPlayer is read at this moment, so the scene builder has to set it before it calls this
  // function; a player assigned later would not reach the quality buttons.
  BuildQualityButtons(advanced, *panel, *m.root, s.soundPlayer.Get());
  // Starts at 1, so the general tab is the one first seen when the screen opens.
  for (int i = 1; i < UIAnimationManager::kSettingsTabs; ++i) {
    slots[static_cast<std::size_t>(i)]->SetActive(false);
  }
  AddButton("Close", *panel, {860, 440}, kSmallButton, "CLOSE",
            {{m.nav, "OnSettingPanelClose"},
             {m.home, "AD_Settings2Home"},
             {m.home, "crosspromeopenbtn"}});
}

// Makes the hidden shells of the garage and the daily rewards with their close buttons. It has to
// run before BuildGarage, BuildWallet and the other builders that use these panels.
void BuildEntryPoints(MenuParts& m) {
  // The garage and the daily rewards open their screens; their content comes with them.
  GameObject* garage = AddPanel("GaragePanel", *m.canvas, false);
  // BuildGarage makes a panel of its own, already shown, when it finds none; storing this hidden
  // one first is what keeps the garage closed when the menu opens.
  m.nav->garage = garage;
  AddButton("Back", *garage, {-800, 440}, kSmallButton, "BACK",
            {{m.nav, "Menu"},
             {m.home, "AD_Garage2Home"},
             {m.home, "ShowBanner"},
             {m.home, "crosspromeopenbtn"}});
  GameObject* rewards = AddPanel("DailyRewardsPanel", *m.canvas, false);
  m.nav->dailyRewardsPanel = rewards;
  // Under the wallet, whose counters the claimed coins fly to.
  AddButton("Close", *rewards, {860, 330}, kSmallButton, "CLOSE",
            {{m.nav, "CloseDailyRewards"}, {m.home, "AD_DailyReward2Home"}});
}

// Two separate covers: the first starts shown and is driven through HomeManager's fields, the
// second starts hidden and belongs to the LoadingScreenManager.
void BuildLoadingCovers(MenuParts& m) {
  // The menu's own cover while it builds itself, then the cover of a scene load.
  GameObject* building = AddPanel("LoadingPanel", *m.canvas, true);
  m.home->loadingPanel = building;
  m.home->loadingText = AddText("LoadingText", *building, {0, 60}, "");
  GameObject* buildFill = AddMark("Fill", *building, {0, -60}, {1200, 40}, kButtonColor);
  m.home->loadingFillImage = buildFill->GetComponent<Image>();

  GameObject* cover = AddPanel("LoadingScreen", *m.canvas, false);
  AddText("LoadingText", *cover, {0, 60}, "LOADING...");
  Image* fill = AddFill("Fill", *cover, {0, -60}, {1200, 40}, kButtonColor);
  // The manager sits on the root object and not on the cover it controls, so it stays active while
  // the cover is hidden.
  auto* screen = m.root->AddComponent<LoadingScreenManager>();
  screen->loadingPanel = cover;
  screen->fillImage = fill;
  m.home->loadingScreen = screen;
}

}  // namespace

// The scene argument is unused, as objects are made through GameObject::Create. The components
// come first, then the panels from the bottom up, then the covers and messages that must lie over
// them.
void BuildHomeMenuScene(Scene& /*scene*/) {
  InstallMenuAdsHub();
  GameObject* camera = GameObject::Create("Main Camera");
  camera->SetTag(Camera::kMainCameraTag);
  camera->AddComponent<Camera>();
  GameObject::Create("EventSystem")->AddComponent<EventSystem>();

  GameObject* sound = GameObject::Create("Sound");
  // Made ahead of the menu because SoundManager, SettingsControl and HomeManager are all given
  // this same player.
  auto* player = sound->AddComponent<SoundEffectsPlayer>();
  SoundBank::Equip(*player);
  sound->AddComponent<SoundManager>()->soundController = player;

  GameObject* canvasObject = GameObject::Create("MenuCanvas");
  // Never smaller than the reference: the panels' edges keep their place on a wide phone.
  MakeCanvas(*canvasObject, {.fit = Fit::Expand});

  // The connector finds the home menu on its own object.
  MenuParts m;
  // Each pointer in `m` must be set before the first panel builder runs, as the builders use them
  // without a null check. `m` itself ends with this function; what remains are the pointers the
  // builders stored in the components.
  m.canvas = canvasObject;
  m.root = GameObject::Create("HomeMenu");
  m.home = m.root->AddComponent<HomeManager>();
  m.levels = m.root->AddComponent<UILevelDatainfo>();
  m.nav = m.root->AddComponent<UIAnimationManager>();
  m.settings = m.root->AddComponent<SettingsControl>();
  m.settings->soundPlayer = player;
  auto* connector = m.root->AddComponent<MenuManagerConnector>();
  connector->levelPanel = m.levels;
  // The callback captures nothing, so it can outlive this function. It passes a purchase's
  // currency, amount, type and item on unchanged.
  connector->currencySpent = [](const std::string& currency, int amount, const std::string& type,
                                const std::string& item) {
    AdAndAnalyticsManager::SpendVirtualCurrency(currency, amount, type, item);
  };
  m.home->menuManagerConnector = connector;
  m.home->levelDataInfo = m.levels;
  m.home->soundHost = player;

  BuildHomePanel(m);
  BuildModePanel(m);
  BuildTimeOfDayPanel(m);
  BuildRoadPanel(m);
  BuildLevelPanel(m);
  BuildInputBlocker(m);
  BuildSettingsPanel(m);
  WireSettingsTabs(m);
  AddPanelClosings(m);
  // From here the order is strict: this call makes the garage panel, BuildGarage fills it, the
  // line after that fixes its place among the siblings, and BuildWallet works out its own place
  // from the result.
  BuildEntryPoints(m);
  BuildGarage(m);
  // The garage lies under the panels that open over it (the mode selection from its race
  // button, the time of day, the settings), just above the home panel it replaces.
  m.nav->garage->GetTransform().SetSiblingIndex(m.nav->menu->GetTransform().GetSiblingIndex() + 1);
  BuildWallet(m);
  BuildWorkshopPanels(m);
  WireGarageNavigation(m);
  BuildWalletOffers(m);
  BuildRoadExtras(m);
  BuildScreenCover(m);
  BuildMenuPopups(m);
  BuildCrossPromotion(m);
  // Built after the menu's panels and pop-ups so that the covers hide them all. The message panel
  // and the no-internet screen follow, and so can still appear over a cover.
  BuildLoadingCovers(m);
  AddMessagePanel(*m.canvas);
  BuildNoInternetScreen(*m.canvas, nullptr);
  ReportRewardedAdButtons();
  AddArrivalInterstitial();
}

}  // namespace vex
