#include "game/menus/ui_animation_manager.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"

namespace vex {
namespace {

class UIAnimationManagerTest : public ::testing::Test {
 protected:
  UIAnimationManagerTest() {
    nav = GameObject::Create("Navigation")->AddComponent<UIAnimationManager>();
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
    RectTransform::Require(*part);
    part->SetActive(shown);
    return part;
  }
  static float Alpha(const Ref<GameObject>& part) {
    const CanvasGroup* group = part->GetComponent<CanvasGroup>();
    return group ? group->Alpha() : 1;
  }
  // The car slots that the garage's opening made see-through.
  std::vector<int> HiddenSlots() const {
    std::vector<int> hidden;
    for (int i = 0; i < UIAnimationManager::kRosterCars; ++i) {
      if (Alpha(nav->carSlotCanvas[static_cast<std::size_t>(i)]) == 0) hidden.push_back(i);
    }
    return hidden;
  }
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
  for (const Case& c : {Case{2, Range(0, 7)}, Case{20, Range(14, 22)}}) {
    SCOPED_TRACE(c.car);
    for (const Ref<GameObject>& slot : nav->carSlotCanvas) slot->AddComponent<CanvasGroup>();
    for (const Ref<GameObject>& slot : nav->carSlotCanvas) {
      slot->GetComponent<CanvasGroup>()->SetAlpha(1);
    }
    nav->currentCar = [&c] { return c.car; };
    nav->Garage();
    EXPECT_TRUE(UIAnimationManager::GarageShown());
    EXPECT_TRUE(nav->IsInputBlocked());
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
  for (const int handOff : {-1, 4}) {
    SCOPED_TRACE(handOff);
    for (const Ref<GameObject>& button : nav->upgradeButtonRects) {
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
  EXPECT_FALSE(nav->IsInputBlocked());
}

TEST_F(UIAnimationManagerTest, ShopAndRewardMarks) {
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
  EXPECT_TRUE(nav->nitroPlusIcon->IsActiveSelf());
  runtime.RunSeconds(1);
  EXPECT_FALSE(nav->dailyRewardsPanel->IsActiveSelf());

  nav->settingButton = Part("Settings", true);
  nav->SettingAndRewards(false);
  EXPECT_FALSE(nav->settingButton->IsActiveSelf());
  nav->FromGarage(true);
  nav->SettingAndRewards(true);
  EXPECT_FALSE(nav->settingButton->IsActiveSelf()) << "the garage came first";
}

}  // namespace
}  // namespace vex
