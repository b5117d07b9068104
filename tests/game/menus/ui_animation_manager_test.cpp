/*
 * Opens and closes the menu, garage, tabs, shops and reward panel through the navigation manager,
 * and checks what is active, where it stands and whether input is blocked. The fixture supplies
 * the parts that several tests share; a test assigns any further panel it needs before making the
 * call. State that changes during a call is read straight after it, and the end of an animation
 * after the simulated clock has run. Values from other systems, such as the current car or a
 * hand-off, come in through callbacks, static fields or an installed ads hub.
 */
#include "game/menus/ui_animation_manager.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/text_table.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/storage/key_value_store.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/content/game_parts.hpp"
#include "game/driving_ui/showroom_camera.hpp"
#include "game/garage/car_work_shop_ui.hpp"
#include "game/garage/garage_browser_texts.hpp"
#include "game/menus/home_manager.hpp"
#include "game/menus/menu_ads.hpp"

namespace vex {
namespace {

class UIAnimationManagerTest : public ::testing::Test {
 protected:
  // The runtime member has its initializer, so it already exists when this body starts creating
  // objects.
  UIAnimationManagerTest() {
    nav = GameObject::Create("Navigation")->AddComponent<UIAnimationManager>();
    // The starting state is the main menu: the menu is on, and the garage and the blocker are off.
    nav->emptyPanel = Part("Blocker", false);
    nav->menu = Part("Menu", true);
    nav->garage = Part("Garage", false);
    for (int i = 0; i < UIAnimationManager::kRosterCars; ++i) {
      nav->carSlotCanvas.emplace_back(Part("Car" + std::to_string(i), true));
    }
    for (int i = 0; i < 3; ++i) nav->upgradeButtonRects.emplace_back(Part("Upgrade", true));
  }
  GameObject* Part(const std::string& name, bool shown) {
    GameObject* part = GameObject::Create(name);
    // The manager moves its parts by their RectTransform, so every part gets one up front.
    RectTransform::Require(*part);
    part->SetActive(shown);
    return part;
  }
  static float Alpha(const Ref<GameObject>& part) {
    // A part without a group was never faded, so it counts as fully opaque.
    const CanvasGroup* group = part->GetComponent<CanvasGroup>();
    return group ? group->Alpha() : 1;
  }
  // The car slots that the garage's opening made see-through.
  std::vector<int> HiddenSlots() const {
    std::vector<int> hidden;
    for (int i = 0; i < UIAnimationManager::kRosterCars; ++i) {
      // The exact comparison is intended: a slot counts as hidden at 0, and one that has begun to
      // fade in no longer does.
      if (Alpha(nav->carSlotCanvas[static_cast<std::size_t>(i)]) == 0) hidden.push_back(i);
    }
    return hidden;
  }
  // Both ends are included, so Range(14, 22) holds nine numbers.
  static std::vector<int> Range(int first, int last) {
    std::vector<int> range;
    for (int i = first; i <= last; ++i) range.push_back(i);
    return range;
  }

  Runtime runtime{Runtime::Settings{.simulatedClock = true, .frameTime = 1.f / 60.f}};
  UIAnimationManager* nav = nullptr;
};

TEST_F(UIAnimationManagerTest, TheGarageBringsInTheCarSlotsAroundTheCurrentCar) {
  struct Case {
    int car;
    std::vector<int> slots;
  };
  // For car 2 the slots run from 0, the start of the list, to 2 + 5 = 7. For car 20 they run from
  // 20 - 6 = 14 to 22.
  for (const Case& c : {Case{2, Range(0, 7)}, Case{20, Range(14, 22)}}) {
    SCOPED_TRACE(c.car);
    for (const Ref<GameObject>& slot : nav->carSlotCanvas) slot->AddComponent<CanvasGroup>();
    // Everything is made opaque again first, so the slots found at 0 afterwards are those that
    // this call to Garage has hidden.
    for (const Ref<GameObject>& slot : nav->carSlotCanvas) {
      slot->GetComponent<CanvasGroup>()->SetAlpha(1);
    }
    nav->currentCar = [&c] { return c.car; };
    nav->Garage();
    EXPECT_TRUE(UIAnimationManager::GarageShown());
    EXPECT_TRUE(nav->IsInputBlocked());
    // This is read before the clock runs: the slots around the car vanish during the call and fade
    // in over the following frames.
    EXPECT_EQ(HiddenSlots(), c.slots);
    runtime.RunSeconds(2);
    EXPECT_TRUE(HiddenSlots().empty()) << "all came back in";
    EXPECT_FALSE(nav->IsInputBlocked());
    EXPECT_TRUE(nav->garage->IsActiveSelf());
    EXPECT_FALSE(nav->menu->IsActiveSelf());
  }
  nav->Menu();
  runtime.RunSeconds(1);
  EXPECT_FALSE(UIAnimationManager::GarageShown());
  EXPECT_TRUE(nav->menu->IsActiveSelf());
}

TEST_F(UIAnimationManagerTest, AHandOffLeavesTheUpgradeButtonsWhereTheyAre) {
  // A negative number means that no car is handed over, and the buttons slide to 200. With car 4
  // handed over they stay at 50.
  for (const int handOff : {-1, 4}) {
    SCOPED_TRACE(handOff);
    for (const Ref<GameObject>& button : nav->upgradeButtonRects) {
      // Put back on each pass, or the second would start at the 200 reached by the first and prove
      // nothing.
      RectTransform::Of(*button)->SetAnchoredPositionX(50);
    }
    nav->handOffCar = [handOff] { return handOff; };
    nav->Garage();
    runtime.RunSeconds(2);
    const float expected = handOff < 0 ? 200 : 50;
    for (const Ref<GameObject>& button : nav->upgradeButtonRects) {
      EXPECT_FLOAT_EQ(RectTransform::Of(*button)->AnchoredPosition().x, expected);
    }
  }
}

TEST_F(UIAnimationManagerTest, TabsOpenTheirPanelsAndCloseThemAgain) {
  nav->upgradePanel = Part("UpgradePanel", false);
  nav->customizePanel = Part("CustomizePanel", false);
  nav->upgradeSlot = Part("UpgradeSlot", true);
  // Tabs are chosen by number: 3 opens the customize panel and 0 the upgrade panel. Input is
  // blocked from the call until the animation has ended.
  nav->OpenTab(3);
  EXPECT_TRUE(nav->IsInputBlocked());
  runtime.RunSeconds(1);
  EXPECT_TRUE(nav->customizePanel->IsActiveSelf());
  EXPECT_EQ(nav->GarageTab(), 3);
  nav->CloseTab();
  runtime.RunSeconds(1);
  EXPECT_FALSE(nav->customizePanel->IsActiveSelf());
  EXPECT_FALSE(nav->IsInputBlocked());
  nav->OpenTab(0);
  runtime.RunSeconds(1);
  EXPECT_TRUE(nav->upgradePanel->IsActiveSelf());
  EXPECT_FLOAT_EQ(RectTransform::Of(*nav->upgradeSlot)->AnchoredPosition().y, 20);
  nav->OpenTab(7);  // no such tab
  // Checked without running the clock: a refused tab must not block input even for a moment, as no
  // animation would follow to release it.
  EXPECT_FALSE(nav->IsInputBlocked());
}

TEST_F(UIAnimationManagerTest, ShopAndRewardMarks) {
  // A panel that is already active makes OpenNitroShop do nothing, so neither the open mark nor
  // the plus icon changes. It has to be switched off before the shop can open.
  nav->nitroPanel = Part("NitroPanel", true);
  nav->nitroPlusIcon = Part("NitroPlus", false);
  nav->OpenNitroShop();  // the shop is on the screen already: nothing changes
  EXPECT_FALSE(nav->IsNitroShopOpen());
  EXPECT_FALSE(nav->nitroPlusIcon->IsActiveSelf());
  nav->nitroPanel->SetActive(false);
  nav->OpenNitroShop();
  EXPECT_TRUE(nav->IsNitroShopOpen());
  nav->CloseNitroShop();
  EXPECT_FALSE(nav->IsNitroShopOpen());

  nav->dailyRewardsPanel = Part("Rewards", false);
  nav->OpenDailyRewards();
  EXPECT_TRUE(nav->AreDailyRewardsOpen());
  EXPECT_FALSE(nav->nitroPlusIcon->IsActiveSelf()) << "the balance icons hide";
  runtime.RunSeconds(2);
  EXPECT_TRUE(nav->dailyRewardsPanel->IsActiveSelf());
  EXPECT_FALSE(nav->IsInputBlocked());
  nav->CloseDailyRewards();
  // The icon is back during the call, whereas the panel itself is checked after a second, when its
  // closing animation is over.
  EXPECT_TRUE(nav->nitroPlusIcon->IsActiveSelf());
  runtime.RunSeconds(1);
  EXPECT_FALSE(nav->dailyRewardsPanel->IsActiveSelf());

  nav->settingButton = Part("Settings", true);
  nav->SettingAndRewards(false);
  EXPECT_FALSE(nav->settingButton->IsActiveSelf());
  // Once the garage is marked as the origin, a later request to show the settings button is
  // ignored and the button stays hidden.
  nav->FromGarage(true);
  nav->SettingAndRewards(true);
  EXPECT_FALSE(nav->settingButton->IsActiveSelf()) << "the garage came first";
}

// The mode selection stores the car about to race and warns when the car's rating on the
// display scale does not beat the rating the menu recommends.
TEST_F(UIAnimationManagerTest, TheModeSelectionStoresTheCarAndWarnsOfAWeakOne) {
  RegisterGameParts();
  auto* home = GameObject::Create("Home")->AddComponent<HomeManager>();
  GameObject* warning = Part("Warning", true);
  home->warningImage = warning->AddComponent<Image>();
  home->warningNormalColor = Color{0, 0.5f, 1, 1};
  nav->currentCar = [] { return 7; };
  struct Case {
    int rating, recommended;
    Color expected;
  };
  // A raw 50 is below both recommendations, yet 59 brings no warning. The comparison therefore
  // uses the rescaled rating, which beats 59 but not 60.
  for (const Case& c : {Case{50, 60, UIAnimationManager::kRatingWarningColor},
                        Case{50, 59, home->warningNormalColor}}) {
    SCOPED_TRACE(c.recommended);
    CarWorkShopUi::CurrentCarRating = c.rating;
    home->recommendedRating = c.recommended;
    nav->OnModeSelectionOpen();
    EXPECT_EQ(home->warningImage->GetColor(), c.expected);
    runtime.RunSeconds(1);
  }
  // The 7 comes from the currentCar callback, so the stored car is the one selected when the mode
  // selection opened.
  EXPECT_EQ(KeyValueStore::Instance().GetInt(Texts::Get(GarageBrowserTexts::kLastRacedCarKey)), 7);
  // The rating is static and would carry over into later tests, so it is cleared by hand.
  CarWorkShopUi::CurrentCarRating = 0;
}

// The rim tab stops the showroom's orbit and zooms in; closing the tab gives the orbit back.
TEST_F(UIAnimationManagerTest, TheRimTabHoldsTheOrbitAndZoomsIn) {
  GameObject* rig = GameObject::Create("Rig");
  auto* orbit = rig->AddComponent<VEXCamTouchControl>();
  orbit->active = true;
  auto* zoom = rig->AddComponent<VEXCamTouchPostion>();
  // The zoom starts at the far end of its range, so arriving at kRimZoom takes a real movement.
  zoom->zoom = 80;
  zoom->minZoom = 10;
  zoom->maxZoom = 80;
  nav->cameraRig = rig;
  nav->cameraTouchMovementControl = orbit;
  nav->cameraMovement = zoom;
  nav->rimColorPanel = Part("RimPanel", false);
  nav->OpenTab(UIAnimationManager::kRimTab);
  // The orbit stops during the call, before any frame runs, so it can't work against the zoom that
  // follows.
  EXPECT_FALSE(orbit->active);
  runtime.RunSeconds(1);
  EXPECT_FLOAT_EQ(zoom->zoom, UIAnimationManager::kRimZoom);
  EXPECT_TRUE(nav->rimColorPanel->IsActiveSelf());
  nav->CloseTab();
  runtime.RunSeconds(1);
  EXPECT_TRUE(orbit->active);
  EXPECT_FALSE(nav->rimColorPanel->IsActiveSelf());
}

// A hub whose adaptive banner is up; the garage's remote switch decides whether it counts.
class BannerHub final : public MenuAds {
 public:
  bool HasAdaptiveBanner() const override { return true; }
  bool IsBannerEnabled(std::string_view placement) const override {
    // Any other placement is answered with false, so asking under a different name can never make
    // room for a banner.
    return placement == "BannerGarage" && garageBanner;
  }
  bool garageBanner = false;
};

TEST_F(UIAnimationManagerTest, TheGarageMakesRoomForItsBannerOnlyWhenItIsSwitchedOn) {
  BannerHub hub;
  // The hub is a local object that is installed by address. It must be taken out again before the
  // test ends, or the pointer would outlive it.
  MenuAds::Install(&hub);
  nav->carSlotHolder = Part("CarSlots", true);
  // The pass without a banner comes first and leaves the slots at 180, so the second has to raise
  // them by 100 to reach 280.
  for (const bool switchedOn : {false, true}) {
    SCOPED_TRACE(switchedOn);
    hub.garageBanner = switchedOn;
    nav->Garage();
    runtime.RunSeconds(2);
    EXPECT_FLOAT_EQ(RectTransform::Of(*nav->carSlotHolder)->AnchoredPosition().y,
                    switchedOn ? 280 : 180);
  }
  MenuAds::Install(nullptr);
}

TEST_F(UIAnimationManagerTest, LeavingTheGarageAsksForTheMenusValuesAgain) {
  int refreshes = 0;
  const ListenerId id = nav->AddRefreshRequested([&refreshes] { ++refreshes; });
  nav->Garage();
  runtime.RunSeconds(2);
  EXPECT_EQ(refreshes, 0);
  nav->Menu();
  // The request goes out during the call to Menu, without waiting for the animation. Entering the
  // garage had sent none.
  EXPECT_EQ(refreshes, 1);
  // The id from AddRefreshRequested is what takes the listener off again; after that, another call
  // to Menu leaves the count at 1.
  nav->RemoveRefreshRequested(id);
  nav->Menu();
  EXPECT_EQ(refreshes, 1);
}

}  // namespace
}  // namespace vex
