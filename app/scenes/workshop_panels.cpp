/*
 * Assembles the garage's workshop, paint shop, nitro shop and daily calendar in code and wires
 * them to the menu that already exists. BuildWorkshopPanels first adds the controllers to the menu
 * root and joins them to each other, then hands them to builders that create widgets and store
 * references in the controllers' fields. Buttons reach their handlers by method name, given as
 * text. Many fields are parallel lists in which one position means one car, colour or day, so the
 * builders append in a fixed order. The rewarded ads come last, when the adapters they talk to
 * have been filled in.
 */
#include "app/scenes/workshop_panels.hpp"

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "app/scenes/home_menu_parts.hpp"
#include "app/scenes/ui_kit.hpp"
#include "engine/core/behaviour.hpp"
#include "engine/core/text_table.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/grayscale_effect.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/ads/ad_and_analytics_manager.hpp"
#include "game/ads/rewarded_ads_manager.hpp"
#include "game/data/catalog/career_table.hpp"
#include "game/data/progress/car_record.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/garage/car_paint_shop.hpp"
#include "game/garage/car_ratings.hpp"
#include "game/garage/car_work_shop_info.hpp"
#include "game/garage/car_work_shop_ui.hpp"
#include "game/garage/car_workshop_handle.hpp"
#include "game/garage/confetti_burst.hpp"
#include "game/garage/daily_reward_manager.hpp"
#include "game/garage/garage_cam_anims.hpp"
#include "game/garage/garage_reward_targets.hpp"
#include "game/garage/nitro_shop.hpp"
#include "game/garage/performance_rating.hpp"
#include "game/garage/vex_tween_buy.hpp"
#include "game/garage/workshop_daily_rewards.hpp"
#include "game/garage/workshop_texts.hpp"
#include "game/menus/home_manager.hpp"
#include "game/menus/settings_control.hpp"
#include "game/menus/ui_animation_manager.hpp"

namespace vex {
namespace {

using namespace ui_kit;

constexpr Color kBarBack{0.2f, 0.2f, 0.25f, 1};
constexpr Color kBadgeColor{0.9f, 0.1f, 0.1f, 1};
constexpr Color kTickColor{0.2f, 0.9f, 0.3f, 1};
constexpr Vector2 kSwatch{80, 80};
// Counts the colours for sale; the tab builds one slot more for the car's own rims. The row starts
// at -360 with slots 90 apart, which centres nine of them, so another count needs another start.
constexpr int kRimColours = 8;
// Over the shown car, which the browser places at (-1, 0, 2.5).
constexpr Vector3 kConfettiAt{-1, 0.8f, 2.5f};

// The menu's joins between the garage screens and its navigation, and the owner of the
// adapters the rewarded ads and the daily calendar talk to.
class MenuGarageLinks final : public Behaviour,
                              public DailyRewardPanels,
                              public WorkshopNavigation {
 public:
  // The last day's view is chosen before the panel opens, so the player doesn't see the previous
  // choice first. Without a calendar the panel still opens.
  void OpenDailyRewards() override {
    if (DailyRewardManager* calendar = daily.Get()) calendar->RefreshFinalDayReward();
    nav->OpenDailyRewards();
  }
  void CloseDailyRewards() override { nav->CloseDailyRewards(); }
  // The reference is empty until BuildNitroShop has run, and a request before that does nothing.
  void OpenNitroShop() override {
    if (NitroShop* shop = nitroShop.Get()) shop->OpenNitroShop();
  }
  // Entering the garage takes both sides: the navigation switches the screen, then the home
  // manager is told that the garage is entered and that the player is in it.
  void OpenGarage() override {
    nav->Garage();
    home->EnterGarage();
    home->InGarage(true);
  }
  void RefreshUpgradeHint() override { home->RefreshUpgradeHint(); }

  // These two pointers are used without a check, so BuildWorkshopPanels sets them right after
  // adding the component, before anything can call through the interfaces.
  UIAnimationManager* nav = nullptr;
  HomeManager* home = nullptr;
  Ref<NitroShop> nitroShop;
  Ref<DailyRewardManager> daily;
  // Held by value, while the ads manager and the calendar keep plain addresses of these two
  // adapters. This component therefore has to live as long as they use them.
  GarageRewardTargets rewardTargets;
  WorkshopDailyRewards dailyRewards;
};

// Turns hue, saturation and value into RGB. The hue picks one of six sectors and the position
// inside it sets the middle channel. For (0.25, 0.8, 0.9), h is 1.5, c 0.72, x 0.36 and m 0.18;
// sector 1 gives red 0.54, green 0.9 and blue 0.18. A hue of 1 wraps to 0, but a negative one
// would index before the arrays, so callers pass zero or more.
Color FromHue(float hue, float saturation, float value) {
  const float h = std::fmod(hue, 1.f) * 6.f;
  const float c = value * saturation;
  const float x = c * (1.f - std::fabs(std::fmod(h, 2.f) - 1.f));
  const float m = value - c;
  const int sector = static_cast<int>(h);
  const float r[] = {c, x, 0, 0, x, c}, g[] = {x, c, c, x, 0, 0}, b[] = {0, 0, x, c, c, x};
  return {r[sector] + m, g[sector] + m, b[sector] + m, 1};
}

// Makes a whole paint from one colour: the second body shade is the same colour at 60 percent per
// channel, so 0.9 becomes 0.54. Callers vary just the colour, the metallic amount and the
// shininess; the remaining values are common to the paints built here.
ColorArrays Finish(Color colour, float metallic, float shininess) {
  ColorArrays finish;
  finish.AmbientColor = colour;
  finish.BodyColor_A = colour;
  finish.BodyColor_B = Color{colour.r * 0.6f, colour.g * 0.6f, colour.b * 0.6f, 1};
  finish.ColorLerp_Val = 1.f;
  finish.AmbientIntensity_Val = 0.419f;
  finish.SpecShininess_Val = shininess;
  finish.SpecSmoothnes_Val = 0.6f;
  finish.FresnelSurface_Val = 0.44f;
  finish.FresnelIntensity_Val = 1.5f;
  finish.MetallicAmount_Val = metallic;
  return finish;
}

// A stat bar: its fill over a dark back of its own, side by side under one parent.
Image* Bar(const std::string& name, GameObject& parent, Vector2 at, Vector2 size) {
  // The back is created first because later siblings draw on top; the other way round it would
  // cover the fill. The caller gets the fill alone, as that is the part that changes.
  AddMark(name + "Back", parent, at, size, kBarBack);
  return AddFill(name + "Fill", parent, at, size, kButtonColor);
}

// Hands its argument back, so a widget can be created, hidden and stored in one expression.
GameObject* Hidden(GameObject* object) {
  object->SetActive(false);
  return object;
}

GameObject* Hidden(GameObject& object) {
  return Hidden(&object);
}

// Lets the compiler deduce the type, which keeps the assignments to typed reference fields below
// short.
template <class T>
Ref<T> RefTo(T* object) {
  return Ref<T>(object);
}

template <class T>
Ref<T> RefTo(T& object) {
  return Ref<T>(&object);
}

// Builds one upgrade row: its button, stat bar and the detail box with level, price and purchase.
// The row's enum value indexes the arrays below, so their order has to follow the enum: engine,
// brake, handling.
void BuildRow(CarWorkShopUi& w, GameObject& tab, UpgradeRow row, float y) {
  const char* names[] = {"Engine", "Brake", "Handling"};
  const char* labels[] = {"ENGINE", "BRAKES", "HANDLING"};
  // Handlers are looked up by these names, which the compiler can't check against the class.
  // Renaming a method of the workshop means changing its text here too.
  const char* open[] = {"OnEngineButtonClicked", "OnBrakeButtonClicked", "OnHandlingButtonClicked"};
  const char* buy[] = {"OnEngineUpgradeButtonClicked", "OnBrakeUpgradeButtonClicked",
                       "OnHandlingUpgradeButtonClicked"};
  const RewardType rewards[] = {RewardType::Engine, RewardType::Brake, RewardType::Handling};
  const int i = static_cast<int>(row);
  const std::string name = names[i];
  // A reference, so that what is filled in below lands in the workshop's own row and not in a
  // copy.
  UpgradeRowWidgets& r = i == 0 ? w.engineRow : i == 1 ? w.brakeRow : w.handlingRow;
  r.buttonRect =
      RefTo(AddButton(name + "Row", tab, {-380, y}, {280, 110}, labels[i], {{&w, open[i]}}));
  // The row's stat bar.
  GameObject* bar = AddHolder(name + "Slider", tab, {-20, y + 20}, {320, 30});
  // Handling needs the derived slider. Both branches are held through the base type here, since
  // the fill and the value text are set in the same way for either.
  UpgradeSlider* slider = row == UpgradeRow::Handling ? bar->AddComponent<UpgradeSliderHandling>()
                                                      : bar->AddComponent<UpgradeSlider>();
  slider->fillImage = RefTo(Bar("Bar", *bar, {0, 0}, {320, 30}));
  slider->valueText = RefTo(AddText("Value", *bar, {0, -40}, "", 30));
  if (row == UpgradeRow::Engine) w.engineSlider = RefTo(slider);
  if (row == UpgradeRow::Brake) w.brakeSlider = RefTo(slider);
  if (row == UpgradeRow::Handling) {
    // The cast is valid because this branch runs just for the row that created the derived slider
    // above.
    w.handlingSlider = RefTo(static_cast<UpgradeSliderHandling*>(slider));
  }
  // The detail box starts hidden, and its children are built inside it while it is inactive.
  GameObject* detail = AddMark(name + "Detail", tab, {330, y}, {420, 170}, kPanelColor);
  detail->SetActive(false);
  r.imageRect = RefTo(detail->GetComponent<RectTransform>());
  r.upgradeLevel = RefTo(AddText("Level", *detail, {-100, 55}, "", 30));
  r.upgradePrice = RefTo(AddText("Price", *detail, {120, 55}, "", 30));
  GameObject* value = AddHolder("ValueImage", *detail, {0, 10}, {200, 40});
  r.valueImage = RefTo(value);
  r.valueText = RefTo(AddText("ValueText", *value, {0, 0}, "", 30));
  r.maxReached = RefTo(Hidden(AddText("MaxReached", *detail, {0, 10}, "MAX", 36)->GetGameObject()));
  r.arrowAnimation = RefTo(AddMark("Arrow", *detail, {180, 10}, {24, 24}, kTickColor));
  r.maxFilled = RefTo(Hidden(AddMark("MaxFilled", *detail, {0, -80}, {420, 8}, kTickColor)));
  // One pip per level, 40 apart from -100: the first three sit at -100, -60 and -20. They are
  // appended from left to right, so a position in the list is also a position on screen.
  for (int pip = 0; pip < CarWorkShopUi::kShownMaxLevel; ++pip) {
    r.levelImages.emplace_back(Hidden(AddMark(
        "Pip", *detail, {-100.f + 40.f * static_cast<float>(pip), -25}, {30, 20}, kTickColor)));
  }
  r.levelImage = RefTo(
      AddMark("LevelImage", *detail, {-190, 55}, {20, 20}, Color::White())->GetComponent<Image>());
  Button* upgrade = AddButton("Upgrade", *detail, {105, -55}, {190, 50}, "UPGRADE", {{&w, buy[i]}});
  r.upgradeButton = RefTo(upgrade);
  // The row keeps the upgrade button's object, which carries the grey effect. The effect starts
  // switched off, so the button has its normal colours until something enables it.
  r.grayScale = RefTo(&upgrade->GetGameObject());
  upgrade->GetGameObject().AddComponent<GrayscaleEffect>()->SetEnabled(false);
  // The ad button calls the tag and not the workshop. The tag carries the reward type, which is
  // how the same handler name can serve three rows.
  auto* tag = AddHolder("FreeUpgrade", *detail, {0, 0}, {1, 1})->AddComponent<RewardTag>();
  tag->rewardType = rewards[i];
  AddButton("WatchAd", *detail, {-105, -55}, {190, 50}, "FREE (AD)", {{tag, "WatchRewardedAd"}});
}

// A tuning setting's row; `view`, when set, is the camera move that shows the setting on the car,
// made by both of its step buttons.
void StepRow(CarWorkShopUi& w, GameObject& tab, const char* name, float y, Ref<Text>& text,
             StepButtons& buttons, const char* decrease, const char* increase,
             GarageCamAnims* camera = nullptr, const char* view = nullptr) {
  AddText(std::string(name) + "Label", tab, {-300, y}, name, 36);
  Button* previous =
      AddButton(std::string(name) + "Down", tab, {-20, y}, {90, 90}, "<", {{&w, decrease}});
  Button* next =
      AddButton(std::string(name) + "Up", tab, {380, y}, {90, 90}, ">", {{&w, increase}});
  // The camera move needs both a camera and a view name. The gear ratio row passes neither, and
  // the other rows lose just the camera move if the menu has no camera component.
  if (camera && view) {
    previous->OnClick().Bind(*camera, view);
    next->OnClick().Bind(*camera, view);
  }
  buttons.previousButton = RefTo(previous);
  buttons.previousImage = RefTo(previous->GetGameObject().GetComponent<Image>());
  buttons.nextButton = RefTo(next);
  buttons.nextImage = RefTo(next->GetGameObject().GetComponent<Image>());
  text = RefTo(AddText(std::string(name) + "Value", tab, {180, y}, "", 36));
}

// The four settings stand 140 apart, from 200 down to -220. Gear ratio alone also gets a bar,
// placed 50 under its value; the other three pass a view that turns the camera to what they
// change.
void BuildTuningTab(CarWorkShopUi& w, GameObject& tab, GarageCamAnims* camera) {
  StepRow(w, tab, "GEAR RATIO", 200, w.gearRatioText, w.gearRatioToggle,
          "OnDecreaseGearRatioButtonClicked", "OnIncreaseGearRatioButtonClicked");
  w.gearRatioFillImage = RefTo(Bar("GearRatio", tab, {180, 150}, {300, 16}));
  StepRow(w, tab, "RIDE HEIGHT", 60, w.rideHeightText, w.rideHeightToggle,
          "OnDecreaseRideHeightButtonClicked", "OnIncreaseRideHeightButtonClicked", camera,
          "RideHeight");
  StepRow(w, tab, "FRONT CAMBER", -80, w.frontCamberText, w.frontCamberToggle,
          "OnDecreaseFrontCamberButtonClicked", "OnIncreaseFrontCamberButtonClicked", camera,
          "Frontcamber");
  StepRow(w, tab, "REAR CAMBER", -220, w.rearCamberText, w.rearCamberToggle,
          "OnDecreaseRearCamberButtonClicked", "OnIncreaseRearCamberButtonClicked", camera,
          "RearCamber");
}

// One body slot: a swatch button with its lock, tick and border.
RectTransform* BodySlot(CarPaintShop& p, GameObject& parent, Vector2 at, int colorIndex) {
  // The handler receives the colour's number as text. The car's own colour goes in as -1, and the
  // colours for sale count from 0.
  const std::string argument = std::to_string(colorIndex);
  Button* button = AddButton("Body" + std::to_string(colorIndex + 1), parent, at, kSwatch, "",
                             {{&p, "OnBodyColorSlotClick", argument.c_str()}});
  GameObject& slot = button->GetGameObject();
  // A call adds one entry to each of these three lists. The own colour is built first, so colour n
  // has its lock, tick and border at position n + 1.
  p.bodyColorLockIcons.emplace_back(AddMark("Lock", slot, {25, 25}, {26, 26}, kLockColor));
  p.bodyColorTickImages.emplace_back(
      Hidden(AddMark("Tick", slot, {-25, 25}, {22, 22}, kTickColor)));
  p.bodyColorBorderImg.emplace_back(
      Hidden(AddMark("Border", slot, {0, -46}, {80, 8}, Color::White())));
  return slot.GetComponent<RectTransform>();
}

// Fills the paint shop's colour data and then builds the swatches that show it. Slots are appended
// in the order own colour, solid, metallic, matte, and their list positions follow from that, so
// the order of the calls must stay.
void BuildBodyColorTab(CarPaintShop& p, GameObject& tab) {
  for (int i = 0; i < CarColorsScriptable::kPerFinish; ++i) {
    // Spreads the hues evenly round the circle, the last one stopping short of 1, which would
    // repeat the first. Place i has the same hue in the three finishes; saturation, value and
    // surface set them apart.
    const float hue = static_cast<float>(i) / CarColorsScriptable::kPerFinish;
    p.bodyColor.Solid.push_back(Finish(FromHue(hue, 0.8f, 0.9f), 0.f, 314.f));
    p.bodyColor.Metallic.push_back(Finish(FromHue(hue, 0.6f, 0.8f), 0.9f, 314.f));
    p.bodyColor.Matte.push_back(Finish(FromHue(hue, 0.5f, 0.6f), 0.f, 20.f));
  }
  // The per-car lists below follow the order of the catalog, so a car's index there finds its
  // default paint and its presets. An empty catalog skips both loops, and with them the division
  // by the count.
  const int cars = static_cast<int>(LevelCatalog::Instance().Cars().size());
  for (int car = 0; car < cars; ++car) {
    const float hue = static_cast<float>(car) / static_cast<float>(cars);
    p.defaultBodyColor.push_back(Finish(FromHue(hue, 0.4f, 0.85f), 0.3f, 314.f));
    p.defaultRimColor.push_back(Color{0.5f, 0.5f, 0.5f, 1});
  }
  // Each car's preset swatches: five shades of its own colour.
  constexpr int kPresets = 5;
  for (int car = 0; car < cars; ++car) {
    CarCalorList presets;
    presets.name = LevelCatalog::Instance().Cars()[static_cast<std::size_t>(car)];
    const float hue = static_cast<float>(car) / static_cast<float>(cars);
    for (int k = 0; k < kPresets; ++k) {
      // Saturation climbs in steps of 0.15, giving 0.3, 0.45, 0.6, 0.75 and 0.9 at one hue and one
      // brightness.
      presets.CarColor.push_back(FromHue(hue, 0.3f + 0.15f * static_cast<float>(k), 0.9f));
    }
    p.carCalorList.push_back(std::move(presets));
  }
  for (int k = 0; k < kPresets; ++k) {
    p.ColorImage.emplace_back(AddMark("Preset" + std::to_string(k), tab,
                                      {-60.f + 50.f * static_cast<float>(k), 330}, {40, 40},
                                      Color::White())
                                  ->GetComponent<Image>());
  }
  // One flag more than there are colours, as the slot list begins with the car's own colour.
  // Everything starts out locked here.
  p.isUnlockedBodyColor.assign(CarColorsScriptable::kColors + 1, false);
  AddText("BodyTitle", tab, {-200, 330}, "BODY", 36);
  RectTransform* own = BodySlot(p, tab, {-200, 150}, -1);
  p.defaultBodyColorSlot = RefTo(own->GetGameObject().GetComponent<Image>());
  p.bodyColorSlots.emplace_back(own);
  const char* finishes[] = {"SOLID", "METALLIC", "MATTE"};
  const char* handlers[] = {"onClickSolid", "onClickMetallic", "onClickMatte"};
  // Pointers to the shop's fields, so the loop can assign them by number. Position f has to mean
  // the same finish in these three arrays, in the titles and in the handler names.
  Ref<GameObject>* groups[] = {&p.solidButton, &p.metallicButton, &p.metteButton};
  Ref<GameObject>* images[] = {&p.solidImage, &p.mettalicImage, &p.metteImage};
  Ref<GameObject>* greys[] = {&p.solidImageGrey, &p.mettalicImageGrey, &p.metteImageGrey};
  for (int f = 0; f < 3; ++f) {
    Button* tabButton = AddButton(std::string(finishes[f]) + "Tab", tab,
                                  {-180.f + 180.f * static_cast<float>(f), 250}, {170, 70},
                                  finishes[f], {{&p, handlers[f]}});
    *images[f] =
        RefTo(AddMark("Normal", tabButton->GetGameObject(), {0, -40}, {180, 6}, kButtonColor));
    *greys[f] =
        RefTo(Hidden(AddMark("Grey", tabButton->GetGameObject(), {0, -40}, {180, 6}, kLockColor)));
    GameObject* group = AddHolder(std::string(finishes[f]) + "Slots", tab, {0, -170}, {460, 360});
    *groups[f] = RefTo(group);
    for (int i = 0; i < CarColorsScriptable::kPerFinish; ++i) {
      const Vector2 at{-180.f + 90.f * static_cast<float>(i % 5),
                       135.f - 90.f * static_cast<float>(i / 5)};
      // Numbers run on across the finishes, so the first metallic colour follows the last solid
      // one.
      const int colorIndex = f * CarColorsScriptable::kPerFinish + i;
      RectTransform* slot = BodySlot(p, *group, at, colorIndex);
      p.bodyColorSlots.emplace_back(slot);
      // The own colour has no entry in this list. Colour n is therefore at position n here but at
      // n + 1 in the slot list above; mixing the two is off by one.
      p.slotColorImages.emplace_back(slot->GetGameObject().GetComponent<Image>());
    }
    // The three groups cover the same area, so the solid one alone starts out visible.
    if (f > 0) group->SetActive(false);
  }
  p.bodyColorSelectedCorner = RefTo(
      AddMark("BodyMarker", tab, {0, 0}, {90, 12}, kButtonColor)->GetComponent<RectTransform>());
  // Buy, apply and the applied mark share one spot. The first two start hidden and the mark starts
  // visible, so whoever shows one of them has to hide the others.
  p.bodyColorBuyButton =
      RefTo(Hidden(&AddButton("BuyBody", tab, {120, 150}, {200, 80}, "BUY", {{&p, "BuyBodyColor"}})
                        ->GetGameObject()));
  p.bodyColorApplyButton = RefTo(
      Hidden(&AddButton("ApplyBody", tab, {120, 150}, {200, 80}, "APPLY", {{&p, "ApplyBodyColor"}})
                  ->GetGameObject()));
  p.bodyColorAppliedButton = RefTo(AddMark("BodyApplied", tab, {120, 150}, {200, 50}, kTickColor));
}

// Builds the rim swatches like the body ones, but in a single row, without finishes and with slot
// numbers that start at 0 for the car's own rims.
void BuildRimColorTab(CarPaintShop& p, GameObject& tab) {
  AddText("RimTitle", tab, {-300, 140}, "RIMS", 36);
  // The slots stand in a row of their own: the chosen one rises above it.
  GameObject* row = AddHolder("RimSlots", tab, {0, 40}, {820, 100});
  p.rimColorList.reserve(kRimColours);
  for (int k = 0; k < kRimColours; ++k) {
    // The first colour is a near black. The others take the hues 1/8 to 7/8, so the red at hue 0
    // is left out.
    p.rimColorList.push_back(k == 0 ? Color{0.1f, 0.1f, 0.1f, 1}
                                    : FromHue(static_cast<float>(k) / kRimColours, 0.7f, 0.9f));
  }
  p.isUnlockedRimColor.assign(kRimColours + 1, false);
  // Runs to the count inclusive: slot 0 is the car's own colour and slot n shows entry n - 1 of
  // the colour list. The positions go from -360 to 360.
  for (int slot = 0; slot <= kRimColours; ++slot) {
    const std::string argument = std::to_string(slot);
    Button* button =
        AddButton("Rim" + argument, *row, {-360.f + 90.f * static_cast<float>(slot), 0}, kSwatch,
                  "", {{&p, "OnRimColorSlotClick", argument.c_str()}});
    GameObject& object = button->GetGameObject();
    if (slot == 0) {
      p.defaultRimColorSlot = RefTo(object.GetComponent<Image>());
    } else {
      object.GetComponent<Image>()->SetColor(p.rimColorList[static_cast<std::size_t>(slot - 1)]);
    }
    p.rimColorSlots.emplace_back(object.GetComponent<RectTransform>());
    // The dark veil covers the full swatch and is made before the lock, so the lock is drawn over
    // it at full strength. The lists in this loop gain one entry per slot and share the slot's
    // number.
    p.rimColorLockedSlots.emplace_back(
        AddMark("Locked", object, {0, 0}, kSwatch, Color{0, 0, 0, 0.4f}));
    p.rimColorLockIcons.emplace_back(AddMark("Lock", object, {25, 25}, {26, 26}, kLockColor));
    p.rimColorTickImages.emplace_back(
        Hidden(AddMark("Tick", object, {-25, 25}, {22, 22}, kTickColor)));
    p.rimBorderImage.emplace_back(
        Hidden(AddMark("Border", object, {0, -46}, {80, 8}, Color::White())));
  }
  p.rimColorSelectedCorner = RefTo(
      AddMark("RimMarker", tab, {0, 0}, {90, 12}, kButtonColor)->GetComponent<RectTransform>());
  GameObject* rimButtons = AddHolder("RimButtons", tab, {250, -110}, {220, 100});
  // Hiding the holder hides the buttons and the mark inside it, whatever their own state, so it
  // has to be shown before any of them can appear.
  p.rimColorChangeButtons = RefTo(Hidden(rimButtons));
  p.rimColorBuyButton =
      RefTo(&AddButton("BuyRim", *rimButtons, {0, 0}, {200, 80}, "BUY", {{&p, "BuyRimColor"}})
                 ->GetGameObject());
  p.rimColorApplyButton =
      RefTo(&AddButton("ApplyRim", *rimButtons, {0, 0}, {200, 80}, "APPLY", {{&p, "ApplyRimColor"}})
                 ->GetGameObject());
  p.rimColorAppliedButton =
      RefTo(AddMark("RimApplied", *rimButtons, {0, -60}, {200, 30}, kTickColor));
}

// Builds the four figures and the rating line. Title, bar and text are matched by position, so a
// new figure needs an entry in each array and a higher loop limit. The lines stand 95 apart, at
// 170, 75, -20 and -115.
void BuildPerformancePanel(CarWorkShopUi& w, GameObject& box) {
  const char* labels[] = {"TOP SPEED", "ACCELERATION", "BRAKING", "HANDLING"};
  Ref<Image>* bars[] = {&w.topSpeedFillImage, &w.accelerationFillImage, &w.brakeFillImage,
                        &w.handlingFillImage};
  Ref<Text>* texts[] = {&w.topSpeedText, &w.accelerationText, &w.brakeText, &w.handlingText};
  for (int i = 0; i < 4; ++i) {
    const float y = 170.f - 95.f * static_cast<float>(i);
    AddText(std::string(labels[i]) + "Label", box, {-120, y + 25}, labels[i], 28);
    *texts[i] = RefTo(AddText(std::string(labels[i]) + "Value", box, {170, y + 25}, "", 28));
    *bars[i] = RefTo(Bar(labels[i], box, {0, y - 15}, {480, 20}));
  }
  AddText("PrLabel", box, {-190, -200}, "PR", 40);
  w.upgradeCarPrText = RefTo(AddText("Pr", box, {-60, -200}, "", 40));
  AddText("MaxPrLabel", box, {90, -200}, "MAX", 28);
  w.upgradeCarMaxPrText = RefTo(AddText("MaxPr", box, {200, -200}, "", 32));
}

// The workshop's four tabs, which the navigation opens and closes: the upgrade rows with the
// performance panel, the body colours, the rim colours and the free tuning. Each panel holds the
// box the navigation slides in from its edge; the garage's side buttons open them, and the back
// button of an open tab closes it and takes back a colour that was only previewed.
void BuildTabs(CarWorkShopUi& w, CarPaintShop& paint, CarWorkshopHandle& browser, GameObject& panel,
               MenuParts& m) {
  // The boxes are stored in the navigation and their contents in the controllers, so opening and
  // sliding a tab stays apart from what the tab shows.
  UIAnimationManager& nav = *m.nav;
  // Makes a hidden holder of full screen size and writes it into the navigation's field through
  // the reference, which is how the navigation learns what to switch on.
  const auto tab = [&panel](const char* name, Ref<GameObject>& shown) {
    GameObject* content = AddHolder(name, panel, {0, 0}, kReferenceScreen);
    content->SetActive(false);
    shown = content;
    return content;
  };
  // The anchor names the screen edge, the pivot the point of the box that is measured from it, and
  // the last value where the box waits before it slides in.
  const auto box = [](const char* name, GameObject& parent, Vector2 size, Vector2 anchor,
                      Vector2 pivot, Vector2 hidden) {
    GameObject* object = AddMark(name, parent, {0, 0}, size, kPanelColor);
    PlaceOnEdge(*object, anchor, pivot, hidden);
    return object;
  };
  // Upgrades: the rows come up from the bottom edge, the performance panel in from the right.
  GameObject* upgrades = tab("UpgradePanel", nav.upgradePanel);
  // Anchor and pivot are both at the bottom, so an offset of -600 on a box 600 high puts its top
  // exactly on the screen's lower edge.
  GameObject* rows = box("UpgradeSlot", *upgrades, {1100, 600}, {0.5f, 0}, {0.5f, 0}, {-390, -600});
  nav.upgradeSlot = rows;
  BuildRow(w, *rows, UpgradeRow::Engine, 200);
  BuildRow(w, *rows, UpgradeRow::Brake, 0);
  BuildRow(w, *rows, UpgradeRow::Handling, -200);
  GameObject* performance =
      box("UpgradeInfo", *upgrades, {560, 480}, {1, 0.5f}, {0, 0.5f}, {600, 60});
  nav.upgradeInfoImage = performance;
  BuildPerformancePanel(w, *performance);
  // The car being upgraded is named over its figures.
  browser.upgradeCarNameText = RefTo(AddText("UpgradeCarName", *performance, {0, 280}, "", 40));
  // Body and rim colours come up from the bottom edge.
  // They stand to the left of the car, which the camera turns to show on the right.
  GameObject* body = box("BodyColorImage", *tab("BodyColorPanel", nav.bodyColorPanel), {560, 760},
                         {0.5f, 0}, {0.5f, 0}, {-660, -252});
  nav.bodyColorImage = body;
  BuildBodyColorTab(paint, *body);
  w.bodyPaintPrice = RefTo(AddText("BodyPaintPrice", *body, {230, 330}, "", 32));
  GameObject* rims = box("RimColorImage", *tab("RimColorPanel", nav.rimColorPanel), {860, 380},
                         {0.5f, 0}, {0.5f, 0}, {-480, -252});
  nav.rimColorImage = rims;
  BuildRimColorTab(paint, *rims);
  w.rimPaintPrice = RefTo(AddText("RimPaintPrice", *rims, {300, 140}, "", 32));
  // The free tuning comes in from the right edge.
  GameObject* tuning = box("CustomizeHolder", *tab("CustomizePanel", nav.customizePanel),
                           {1000, 680}, {1, 0.5f}, {1, 0.5f}, {300, 0});
  nav.customizeHolder = tuning;
  // The camera component may be absent from the menu root; the rows accept null and then bind no
  // camera moves.
  BuildTuningTab(w, *tuning, m.root->GetComponent<GarageCamAnims>());

  // The colour tabs read the car's colours as they open (the side buttons in tab order).
  const auto sideButton = [&browser](std::size_t tabIndex) -> Button* {
    // A browser with fewer side buttons, or an empty entry, gives null. The bindings below are
    // then skipped for that tab and the rest of the menu is still built.
    if (tabIndex >= browser.garageSideButtonsRects.size()) return nullptr;
    RectTransform* rect = browser.garageSideButtonsRects[tabIndex].Get();
    return rect ? rect->GetGameObject().GetComponent<Button>() : nullptr;
  };
  if (Button* button = sideButton(1)) {
    button->OnClick().Bind(paint, "CarColorUIUpadte");
    button->OnClick().Bind(paint, "OnColorTabClicked");
  }
  if (Button* button = sideButton(2)) button->OnClick().Bind(paint, "OnRimTabClicked");
  // The tuning reads the car's settings into its rows as it opens.
  if (Button* button = sideButton(3)) button->OnClick().Bind(w, "OnPlateButtonClicked");
  // A colour swatch clicks as it is picked.
  for (GameObject* swatches : {body, rims}) {
    // The argument asks for inactive children too. It is needed because the tabs and two of the
    // three finish groups are still hidden at this point, and their swatches would be left silent.
    for (Button* swatch : swatches->GetComponentsInChildren<Button>(true)) {
      const std::string& name = swatch->GetGameObject().GetName();
      // Swatches are told apart by the start of their names, such as Body1 or Rim0. BuyBody,
      // ApplyRim and the finish tabs start differently and get no click here, so new buttons in
      // these boxes should be named with that in mind.
      if (name.starts_with("Body") || name.starts_with("Rim")) {
        swatch->OnClick().Bind(w, "PlayButtonSound");
      }
    }
  }
  // Back from a tab, the rating shows the shown car's again.
  Button* back = AddButton("TabBack", panel, {-800, 440}, kSmallButton, "BACK",
                           {{&nav, "CloseTab"},
                            {&paint, "RevertBodyColorPreview"},
                            {&paint, "RevertRimColorPreview"},
                            {&w, "ResetSlot"},
                            {&browser, "garageCurrentPrTxt"}});
  // No tab is open yet, so there is nothing to go back from. The navigation gets the button to
  // show and hide it along with the tabs.
  back->GetGameObject().SetActive(false);
  nav.backButton = &back->GetGameObject();
}

// The price of the shown car, over the browser's buy button, which is shown for a locked car
// and buys it here.
void BuildPriceTag(CarWorkShopUi& w, CarWorkShopInfo& hints, Button& buy) {
  // Just over the buy button, under the show/hide button.
  GameObject* tag = AddMark("PriceTag", buy.GetGameObject(), {0, 120}, {420, 80}, kPanelColor);
  w.priceImage = RefTo(tag->GetComponent<Image>());
  w.cashIcon = RefTo(AddMark("CashIcon", *tag, {-150, 0}, {50, 50}, Color{0.3f, 0.9f, 0.3f, 1}));
  // Both icons stand in the same place, with cash showing at first. The currency of the car
  // decides which one belongs there.
  w.goldIcon = RefTo(Hidden(AddMark("GoldIcon", *tag, {-150, 0}, {50, 50}, Color{1, 0.85f, 0, 1})));
  w.vehiclePriceText = RefTo(AddText("Price", *tag, {30, 0}, "", 40));
  // The button was made by the browser and keeps what it already does; the purchase is added as
  // one more listener.
  buy.OnClick().Bind(w, "OnPurchaseVehicleButtonClicked");
  const Transform& button = buy.GetGameObject().GetTransform();
  // The caption is found by the child name in the table of texts. If no child has that name, the
  // text reference stays empty and the button still works.
  if (Transform* label = button.Find(Texts::Get(WorkshopTexts::kButtonLabelName))) {
    w.buyText = RefTo(label->GetGameObject().GetComponent<Text>());
  }
  hints.buyButtonNotification =
      RefTo(Hidden(AddMark("Badge", buy.GetGameObject(), {190, 55}, {30, 30}, kBadgeColor)));
}

// Each car's purchase badge sits on its slot of the browser's strip.
void BuildHints(CarWorkShopInfo& hints, MenuParts& m, const CarWorkshopHandle& browser) {
  // Walks the catalog and adds one price, one currency and one badge per car, so that one index
  // serves the three lists. Gaps are filled and not skipped, or the cars after them would get
  // their neighbours' values.
  const std::vector<std::string>& cars = LevelCatalog::Instance().Cars();
  for (std::size_t i = 0; i < cars.size(); ++i) {
    const CarRecord* record = CarRecord::Find(cars[i]);
    // A car without a record counts as costing 0 coins, which keeps its place in the list.
    hints.carPriceList.push_back(record ? record->GetPrice() : 0);
    hints.buyType.push_back(record ? record->currency : CurrencyType::Coin);
    // The strip can have fewer slots than the catalog has cars; a car beyond its end gets an empty
    // badge reference.
    RectTransform* slot = i < browser.slotImage.size() ? browser.slotImage[i].Get() : nullptr;
    hints.carNotificationList.emplace_back(
        slot ? Hidden(AddMark("PurchaseBadge", slot->GetGameObject(), {55, -55}, {30, 30},
                              kBadgeColor))
             : nullptr);
  }
  if (GameObject* home = m.nav->menu.Get()) {
    if (Transform* button =
            home->GetTransform().Find(Texts::Get(WorkshopTexts::kGarageButtonName))) {
      hints.garageButtonNotification = RefTo(
          Hidden(AddMark("Badge", button->GetGameObject(), {190, 55}, {34, 34}, kBadgeColor)));
    }
  }
}

// The confetti an upgrade throws up over the shown car: a small pool of bursts, each in its
// own colour, so that quick upgrades one after another each get theirs.
void BuildConfetti(CarWorkShopUi& w) {
  // One burst is built per colour listed here, so the length of this array is also the size of the
  // pool.
  constexpr Color kColours[] = {{1, 0.85f, 0.1f, 1}, {0.95f, 0.45f, 0.1f, 1}, {1, 1, 1, 1}};
  for (const Color& colour : kColours) {
    GameObject* piece = GameObject::Create("Confetti");
    // The turn of -90 degrees about x points the piece's z axis straight up, so the cone opens
    // towards the ceiling.
    piece->GetTransform().SetPositionAndRotation(kConfettiAt, Quaternion::Euler(-90, 0, 0));
    auto* particles = piece->AddComponent<ParticleSystem>();
    // Without looping, playing on awake or a rate over time, the system throws nothing by itself.
    // The burst component below holds it for when an upgrade calls for confetti.
    particles->main.loop = false;
    particles->main.playOnAwake = false;
    particles->main.duration = 0.1f;
    particles->main.startLifetime = 1.2f;
    particles->main.startSpeed = 2.5f;
    particles->main.startSize = 0.06f;
    particles->main.startColor = colour;
    particles->emission.rateOverTime = 0;
    particles->shape.angle = 45;
    piece->AddComponent<ParticleSystemRenderer>();
    piece->AddComponent<ConfettiBurst>()->particles = RefTo(particles);
    // A pooled piece waits inactive, and the workshop reaches it through its list.
    piece->SetActive(false);
    w.confetti.emplace_back(piece);
  }
}

// Prepares what a purchase shows: a faint blocker, the new car title and a white flash. The
// blocker and the flash hang on the canvas and so can cover the whole menu, while the title
// belongs to the garage.
void BuildCelebration(CarWorkShopUi& w, GameObject& panel, MenuParts& m) {
  GameObject* blocker = AddPanel("WorkshopBlocker", *m.canvas, false, Color{0, 0, 0, 0.05f});
  w.emptyPanel = RefTo(blocker);
  GameObject* celebration = AddPanel("BuyAnimation", panel, false, Color{0, 0, 0, 0});
  AddText("NewCar", *celebration, {0, 300}, "NEW CAR!", 96);
  GameObject* flash = AddPanel("BuyFlash", *m.canvas, false, Color::White());
  auto* tween = celebration->AddComponent<VEXTweenBuy>();
  tween->uiGarage = RefTo(&w);
  tween->fadeImage = RefTo(flash->GetComponent<Image>());
  // Copied from the workshop, whose sound player has to be set before this builder runs;
  // BuildWorkshopPanels does so before it builds any panel.
  tween->soundEffects = w.soundEffects;
  w.buyAnimation = RefTo(celebration);
  BuildConfetti(w);
}

// Builds the shop's panel and, on an object of its own under the menu root, the component that
// runs it. Keeping them apart lets the panel be moved or hidden without touching the object that
// holds the logic.
void BuildNitroShop(MenuGarageLinks& links, MenuParts& m) {
  GameObject* panel = AddPanel("NitroShopPanel", *m.canvas, false);
  RectTransform& rect = *panel->GetComponent<RectTransform>();
  // Closed means shifted sideways: the panel begins at the shop's closed position.
  rect.SetAnchoredPositionX(NitroShop::kClosedX);
  GameObject* owner = GameObject::Create("NitroShop", &m.root->GetTransform());
  // The tag sits on the same object as the shop and marks its rewards as belonging to the menu's
  // nitro shop.
  auto* tag = owner->AddComponent<RewardTag>();
  tag->rewardType = RewardType::NitroMenu;
  auto* shop = owner->AddComponent<NitroShop>();
  shop->isMenu = true;
  shop->menuView = m.home;
  shop->nitroPanel = RefTo(&rect);
  AddText("Title", *panel, {0, 400}, "NITRO", 72);
  shop->nitroCountText = RefTo(AddText("Count", *panel, {0, 300}, "", 48));
  // An invisible marker in the same place as the count, so it has to move whenever the count text
  // does.
  shop->endPosition = RefTo(AddMark("CountMarker", *panel, {0, 300}, {10, 10}, Color{0, 0, 0, 0})
                                ->GetComponent<RectTransform>());
  shop->iconTemplate = RefTo(Hidden(AddMark("NitroIcon", *panel, {0, 0}, {40, 40}, kButtonColor)));
  // Cards are stored by their constants and not in order of creation. The list is sized up to the
  // refill card, so the other two constants must not be larger than that one.
  shop->nitroSlots.resize(NitroShop::kMenuRefillCard + 1);
  Button* ad = AddButton("AdCard", *panel, {-500, 0}, kWideButton, "WATCH AD: +2",
                         {{shop, "RequestAdNitro"}});
  Button* one =
      AddButton("OneCard", *panel, {0, 0}, kWideButton, "1 NITRO: 1 GOLD", {{shop, "BuyOneNitro"}});
  Button* fill = AddButton("RefillCard", *panel, {500, 0}, kWideButton, "FILL UP",
                           {{shop, "BuyRemainingNitro"}});
  shop->nitroSlots[RewardedAdsManager::kMenuShopCard] =
      RefTo(ad->GetGameObject().GetComponent<RectTransform>());
  shop->nitroSlots[NitroShop::kMenuOneCard] =
      RefTo(one->GetGameObject().GetComponent<RectTransform>());
  shop->nitroSlots[NitroShop::kMenuRefillCard] =
      RefTo(fill->GetGameObject().GetComponent<RectTransform>());
  shop->remainingNitroCountText = RefTo(AddText("Refill", *panel, {500, -130}, "", 32));
  shop->remainingNitroPriceText = RefTo(AddText("RefillPrice", *panel, {500, -180}, "", 32));
  // Closing informs the shop first and the navigation second, since both keep track of the panel.
  AddButton("Close", *panel, {860, 440}, kSmallButton, "CLOSE",
            {{shop, "CloseNitroShop"}, {m.nav, "CloseNitroShop"}});
  // The shop is registered twice: for the menu's own request to open it, and for the adapter
  // through which a watched ad pays out.
  links.nitroShop = RefTo(shop);
  links.rewardTargets.nitroShop = RefTo(shop);
}

// Builds the reward calendar into the panel the navigation already has. Without that panel nothing
// is made, the link to the calendar stays empty and opening it skips the refresh.
void BuildDailyCalendar(MenuGarageLinks& links, MenuParts& m, CarWorkShopUi& w) {
  GameObject* panel = m.nav->dailyRewardsPanel.Get();
  if (!panel) return;
  auto* daily = m.root->AddComponent<DailyRewardManager>();
  // One amount per day, read by the day's index below, so the lists can't be shorter than the
  // number of days. The last entry also supplies the cash text of the final slot.
  daily->calendar.coinList = {500, 1000, 1500, 2000, 2500, 3000, 5000};
  daily->calendar.goldList = {1, 2, 3, 4, 5, 6, 10};
  // Today's label stands out on a strip of its own, under white writing.
  daily->bottomImageColor = Color{0.1f, 0.5f, 0.2f, 1.f};
  daily->currentDay = RefTo(AddText("CurrentDay", *panel, {0, 420}, "", 56));
  daily->daysText = RefTo(AddText("DaysLeft", *panel, {0, 350}, "", 36));
  for (int i = 0; i < DailyRewardCalendar::kDays; ++i) {
    // The slots are 270 apart from -810, which puts the fourth at 0 and the seventh at 810.
    const Vector2 at{-810.f + 270.f * static_cast<float>(i), 40};
    // The day slots and the claim button share one handler and pass no day, so the manager has to
    // know by itself which day is due.
    Button* slot = AddButton("Day" + std::to_string(i + 1), *panel, at, {240, 320}, "",
                             {{daily, "GetDayBonus"}});
    GameObject& s = slot->GetGameObject();
    daily->slotButtons.emplace_back(slot);
    daily->slotImages.emplace_back(s.GetComponent<RectTransform>());
    daily->dayImage.emplace_back(
        AddMark("DayBadge", s, {0, 130}, {200, 50}, Color::White())->GetComponent<Image>());
    daily->dayTexts.emplace_back(
        AddText("DayLabel", s, {0, 130}, "DAY " + std::to_string(i + 1), 32));
    // The car's day has no amount of its own; its slot gets the car text or the cash view instead.
    const std::string amount =
        i == DailyRewardCalendar::kCarDay
            ? ""
            : std::to_string(daily->calendar.coinList[static_cast<std::size_t>(i)]) + " $";
    daily->BottomCashText.emplace_back(AddText("Amount", s, {0, 0}, amount, 36));
    daily->bottomImage.emplace_back(
        AddMark("StatusBack", s, {0, -125}, {220, 50}, Color::White())->GetComponent<Image>());
    daily->bottomText.emplace_back(AddText("Status", s, {0, -125}, "", 28));
    daily->lockIcons.emplace_back(AddMark("Lock", s, {90, 60}, {30, 30}, kLockColor));
    daily->claimedTicks.emplace_back(Hidden(AddMark("Tick", s, {90, 60}, {30, 30}, kTickColor)));
    daily->borderImage.emplace_back(
        Hidden(AddMark("Border", s, {0, -165}, {240, 8}, Color::White()))->GetComponent<Image>());
    daily->backStripImage.emplace_back(
        Hidden(AddMark("Strip", s, {0, 165}, {240, 10}, kButtonColor)));
  }
  // The last slot has two views in one place: a new car, visible at first, and cash with gold,
  // hidden. RefreshFinalDayReward picks between them, so it has to run before the panel is looked
  // at.
  GameObject& last = daily->slotButtons.back()->GetGameObject();
  daily->carReward = RefTo(AddText("CarReward", last, {0, 0}, "A NEW CAR", 32)->GetGameObject());
  GameObject* cashAndGold = AddHolder("CashAndGold", last, {0, 0}, {220, 80});
  daily->coinAndGoldReward = RefTo(Hidden(cashAndGold));
  daily->day7Coins = RefTo(AddText("Day7Coins", *cashAndGold, {0, 0},
                                   std::to_string(daily->calendar.coinList.back()) + " $", 36));
  daily->days = RefTo(AddText("Days", last, {0, -50}, "", 24)->GetGameObject());
  daily->bottomCarName = RefTo(Hidden(AddText("CarName", last, {0, -80}, "", 24)->GetGameObject()));
  daily->dailyClaimbtn = RefTo(
      Hidden(&AddButton("Claim", *panel, {0, -300}, kWideButton, "CLAIM", {{daily, "GetDayBonus"}})
                  ->GetGameObject()));
  GameObject* blocker = AddPanel("DailyBlocker", *m.canvas, false, Color{0, 0, 0, 0.05f});
  daily->emptyPanel = RefTo(blocker);
  daily->cashCoinTemplate =
      RefTo(Hidden(AddMark("CashCoin", *panel, {0, 0}, {40, 40}, Color{0.3f, 0.9f, 0.3f, 1})));
  daily->goldCoinTemplate =
      RefTo(Hidden(AddMark("GoldCoin", *panel, {0, 0}, {40, 40}, Color{1, 0.85f, 0, 1})));
  // Invisible targets for the flying coins, cash on the left and gold on the right. They hang on
  // the canvas at the wallet's coordinates, because the wallet lies outside the calendar's panel.
  daily->coinEndPos =
      RefTo(AddMark("CashTarget", *m.canvas, {-kWalletX, kWalletY}, {10, 10}, Color{0, 0, 0, 0})
                ->GetComponent<RectTransform>());
  daily->goldEndPos =
      RefTo(AddMark("GoldTarget", *m.canvas, {kWalletX, kWalletY}, {10, 10}, Color{0, 0, 0, 0})
                ->GetComponent<RectTransform>());
  // Coins fly under the canvas, which holds both the panel they leave and the counters they reach.
  daily->coinFlyParent = RefTo(&m.canvas->GetTransform());
  if (GameObject* home = m.nav->menu.Get()) {
    if (Transform* button =
            home->GetTransform().Find(Texts::Get(WorkshopTexts::kDailyRewardButtonName))) {
      daily->dailyBonusNotification = RefTo(
          Hidden(AddMark("Badge", button->GetGameObject(), {190, 55}, {34, 34}, kBadgeColor)));
      daily->dailyBonusButtonImage = RefTo(button->GetGameObject().GetComponent<Image>());
      // Each opening of the calendar picks the seventh day's view.
      if (auto* open = button->GetGameObject().GetComponent<Button>()) {
        open->OnClick().Bind(*daily, "RefreshFinalDayReward");
      }
    }
  }
  // The calendar sees the menu through two narrow interfaces. One is the links component, the
  // other an adapter stored inside it, so neither needs an owner of its own.
  daily->panels = &links;
  daily->garage = &links.dailyRewards;
  daily->menuView = m.home;
  links.daily = RefTo(daily);
  links.dailyRewards.workshop = RefTo(&w);
}

// The home menu's hint on its garage button to upgrade the car for the current career level.
void BuildUpgradeHint(MenuParts& m, const Ref<Text>& levelPanelPr) {
  UpgradeHint& hint = m.home->upgradeHint;
  for (int max : CarRatings::MaxList()) {
    // The limits are kept in the units shown to the player. Exact halves go to the even neighbour,
    // so 2.5 becomes 2 and 3.5 becomes 4.
    hint.maxPRList.push_back(
        RoundHalfEven(max * static_cast<double>(PerformanceRating::kDisplayFactor)));
  }
  hint.levelPanelPR = levelPanelPr;
  // A function and not a number, because the level changes while the menu lives: it is worked out
  // at the moment of asking. Level index 0 asks for the rating of level 1.
  hint.recommendedRating = [] {
    return CareerTable::RequiredRating(HomeManager::CurrentLevelIndex() + 1);
  };
  GameObject* home = m.nav->menu.Get();
  Transform* button =
      home ? home->GetTransform().Find(Texts::Get(WorkshopTexts::kGarageButtonName)) : nullptr;
  // The figures above are set even when the home menu has no garage button; just the visible hint
  // is left out then.
  if (!button) return;
  hint.upgradeCarImage.emplace_back(
      Hidden(AddText("UpgradeHint", button->GetGameObject(), {0, 100}, "UPGRADE YOUR CAR!", 32)
                 ->GetGameObject()));
}

}  // namespace

// The entry point, called once the menu's navigation, home manager, settings and car browser
// exist, since it reads them. It adds the controllers, joins them, builds the panels and connects
// the ads at the end.
void BuildWorkshopPanels(MenuParts& m) {
  GameObject* garage = m.nav->garage.Get();
  auto* browser = m.root->GetComponent<CarWorkshopHandle>();
  Button* buy = browser && browser->buyButton
                    ? browser->buyButton->GetGameObject().GetComponent<Button>()
                    : nullptr;
  // Leaves before adding any component, so a menu without a garage or a buy button is left as it
  // was and not half equipped.
  if (!garage || !buy) return;

  auto* links = m.root->AddComponent<MenuGarageLinks>();
  links->nav = m.nav;
  links->home = m.home;
  auto* workshop = m.root->AddComponent<CarWorkShopUi>();
  auto* paint = m.root->AddComponent<CarPaintShop>();
  auto* hints = m.root->AddComponent<CarWorkShopInfo>();
  workshop->menuView = m.home;
  // The workshop knows the menu by its navigation interface alone, and the links component carries
  // the calls on.
  workshop->navigation = links;
  workshop->paintShop = RefTo(paint);
  workshop->garageNotificationManager = RefTo(hints);
  // Has to be set ahead of BuildCelebration, which passes the player on to the purchase animation.
  workshop->soundEffects = m.settings->soundPlayer;
  workshop->maxPrList.assign(CarRatings::MaxList().begin(), CarRatings::MaxList().end());
  paint->menuView = m.home;
  paint->soundEffects = m.settings->soundPlayer;
  // The browser binds every car it shows to the workshop and tells the hints which slot was
  // looked at; the workshop walks the browser and moves the garage camera.
  browser->workshop = workshop;
  // The browser and the workshop point at each other, so both have to exist before either side is
  // joined.
  browser->garageNotificationManager = hints;
  workshop->browser = browser;
  workshop->garageCamAnims = m.root->GetComponent<GarageCamAnims>();

  GameObject* panel = AddHolder("WorkshopPanel", *garage, {0, 0}, kReferenceScreen);
  // The panel is listed among the things to hide during an animation, which takes the tabs and
  // their back button away together.
  workshop->onAnimationHideObjects.emplace_back(panel);
  BuildTabs(*workshop, *paint, *browser, *panel, m);
  BuildPriceTag(*workshop, *hints, *buy);
  BuildHints(*hints, m, *browser);
  BuildCelebration(*workshop, *garage, m);
  BuildNitroShop(*links, m);
  BuildDailyCalendar(*links, m, *workshop);

  // The shown car's rating also on the home panel and the level panel.
  if (GameObject* home = m.nav->menu.Get()) {
    workshop->homePageCarPrText = RefTo(AddCounter("CarPr", *home, {0, -220}, "RATING"));
  }
  if (GameObject* levels = m.home->levelSelectPanel.Get()) {
    // Stays empty when there is no level panel. The upgrade hint below takes the same reference,
    // so it has to be built after this.
    workshop->levelPanelPr = RefTo(AddText("CarPr", *levels, {300, 220}, "", 40));
  }
  BuildUpgradeHint(m, workshop->levelPanelPr);

  // The adapters are completed here, after the builders, and before the ads manager below is given
  // their address. A reward paid out earlier would find no workshop to pay into.
  links->rewardTargets.workshop = RefTo(workshop);
  links->dailyRewards.hints = RefTo(hints);
  auto* ads = m.root->AddComponent<RewardedAdsManager>();
  ads->targets = &links->rewardTargets;
}

}  // namespace vex
