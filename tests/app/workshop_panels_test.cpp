#include "app/scenes/workshop_panels.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/scenes/scene_catalog.hpp"
#include "engine/core/application.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/core/text_table.hpp"
#include "engine/input/input.hpp"
#include "engine/math/rect.hpp"
#include "engine/render/screen.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/storage/key_value_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/ads/rewarded_ads_manager.hpp"
#include "game/data/data_texts.hpp"
#include "game/data/progress/car_record.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/driving_ui/nitro_stock.hpp"
#include "game/garage/car_work_shop_ui.hpp"
#include "game/garage/car_workshop_handle.hpp"
#include "game/garage/daily_reward_manager.hpp"
#include "game/garage/garage_wheels_model.hpp"
#include "game/garage/upgrade_slider.hpp"
#include "game/menus/car_slot_item.hpp"
#include "game/menus/home_manager.hpp"
#include "game/menus/ui_animation_manager.hpp"
#include "game/prefabs/car_prefabs.hpp"
#include "game/race/car/car_texts.hpp"
#include "game/race/car/player_car.hpp"
#include "game/race/common/physics_layers.hpp"
#include "game/race/common/race_texts.hpp"
#include "tests/app/menu_scene_test.hpp"

namespace vex {
namespace {

// The real menu scene with its garage screens, played by touches.
class WorkshopPanels : public testing::MenuSceneTest {
 protected:
  void SetUp() override {
    MenuSceneTest::SetUp();
    OpenMenu();
  }

  void Run(float seconds) { runtime_.RunSeconds(seconds); }
  static bool CalendarShown() {
    const GameObject* panel = FindObjectOfType<UIAnimationManager>()->dailyRewardsPanel.Get();
    return panel && panel->IsActiveSelf();
  }

  // The screen rectangle of an object.
  static Rect OnScreen(const GameObject& object) {
    const RectTransform* rect = RectTransform::Of(object);
    const Rect local = rect->GetRect();
    const Vector2 low = rect->LocalPointToScreenPoint(local.Min());
    const Vector2 high = rect->LocalPointToScreenPoint({local.XMax(), local.YMax()});
    return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
  }
  // The garage's shown buttons that overlap one another or the row of the slot strip (slots
  // scrolled beyond the strip's view still take touches, so the row spans the screen). A button
  // standing exactly over another takes its place and is no overlap.
  static std::vector<std::string> Overlaps() {
    const UIAnimationManager& nav = *FindObjectOfType<UIAnimationManager>();
    std::vector<const GameObject*> shown;
    for (Button* button : FindObjectsOfType<Button>()) {
      const GameObject& object = button->GetGameObject();
      if (object.GetComponent<CarSlotItem>()) continue;  // the slots make the row itself
      if (object.IsActiveInHierarchy() &&
          object.GetTransform().IsChildOf(nav.garage->GetTransform())) {
        shown.push_back(&object);
      }
    }
    float rowLow = 1e9f, rowHigh = -1e9f;
    if (nav.carSlotHolder->IsActiveInHierarchy()) {
      for (const Ref<RectTransform>& face : FindObjectOfType<CarWorkshopHandle>()->slotImage) {
        const Rect slot = OnScreen(face->GetGameObject());
        rowLow = std::min(rowLow, slot.YMin());
        rowHigh = std::max(rowHigh, slot.YMax());
      }
    }
    std::vector<std::string> found;
    for (std::size_t i = 0; i < shown.size(); ++i) {
      const Rect a = OnScreen(*shown[i]);
      if (a.YMax() > rowLow && a.YMin() < rowHigh) found.push_back(shown[i]->GetName() + "/row");
      for (std::size_t j = i + 1; j < shown.size(); ++j) {
        const Rect b = OnScreen(*shown[j]);
        if (a.Overlaps(b) && !(a == b))
          found.push_back(shown[i]->GetName() + "/" + shown[j]->GetName());
      }
    }
    return found;
  }
};

// A first launch has a reward due: the calendar opens by itself and a tap on CLAIM pays day 1.
TEST_F(WorkshopPanels, TheFirstDailyRewardIsClaimedByTouch) {
  const int cash = PlayerProgress::Instance().GetCoins();
  Run(0.6f);
  DailyRewardManager* daily = DailyRewardManager::instance;
  ASSERT_NE(daily, nullptr);
  ASSERT_TRUE(CalendarShown()) << "the calendar opened by itself";
  ASSERT_TRUE(Tap("Claim"));
  EXPECT_EQ(PlayerProgress::Instance().GetCoins(), cash + daily->calendar.coinList[0]);
  EXPECT_EQ(daily->calendar.DayIndex(), 1);
  Run(3.f);
  EXPECT_FALSE(CalendarShown()) << "the flight closes the panel";
  // Once the seventh day's car is owned, the calendar opened from the home panel shows its
  // cash and gold instead.
  CarRecord::Find(LevelCatalog::Instance().Cars()[DailyRewardCalendar::kCarRosterIndex])
      ->SetOwned(true);
  ASSERT_TRUE(Tap("DailyRewardButton"));
  EXPECT_TRUE(CalendarShown());
  EXPECT_FALSE(daily->carReward->IsActiveSelf());
  EXPECT_TRUE(daily->coinAndGoldReward->IsActiveSelf());
}

// The garage's browser binds a car to the workshop; the touches then buy and upgrade it, and
// a watched ad's rewards land in the workshop and the nitro shop.
TEST_F(WorkshopPanels, ACarIsBoughtAndUpgradedByTouchAndAdsPayIntoTheGarage) {
  Run(0.6f);
  FindObjectOfType<UIAnimationManager>()->CloseDailyRewards();
  Run(0.3f);  // the calendar shrinks away behind the input blocker
  CarWorkShopUi* workshop = FindObjectOfType<CarWorkShopUi>();
  ASSERT_NE(workshop, nullptr);
  const std::string& name = LevelCatalog::Instance().Cars()[1];
  PlayerProgress::Instance().SetCoins(6000);
  ASSERT_TRUE(Tap("GarageButton"));
  Run(1.5f);
  ASSERT_TRUE(Tap("NextCar"));  // the second car, locked: the browser offers it for sale
  Run(0.5f);                    // the buy button slides in from the right edge
  ASSERT_TRUE(Tap("BuyButton"));
  EXPECT_TRUE(CarRecord::Find(name)->IsOwned());
  EXPECT_EQ(PlayerProgress::Instance().GetCoins(), 1000);
  Run(2.6f);  // the celebration ends
  // The side button opens the upgrade tab through the menu's navigation.
  UIAnimationManager& nav = *FindObjectOfType<UIAnimationManager>();
  ASSERT_TRUE(Tap("UpgradeButton"));
  Run(1.f);
  EXPECT_TRUE(nav.upgradePanel->IsActiveSelf());
  EXPECT_FALSE(nav.carSlotHolder->IsActiveInHierarchy() &&
               RectTransform::Of(*nav.carSlotHolder)->AnchoredPosition().y > 0)
      << "the slot strip has slid out of the way";
  ASSERT_TRUE(Tap("EngineRow"));
  // The offer promises what the engine's bar then gains, and the header's rating follows the
  // workshop's as soon as the upgrade is measured.
  const auto number = [](const Ref<Text>& text) {
    const std::string shown = text ? text->GetText() : "";
    const auto digit = shown.find_first_of("0123456789");
    return digit == std::string::npos ? -1 : std::stoi(shown.substr(digit));
  };
  const int offered = number(workshop->engineRow.valueText);
  const int barBefore = number(workshop->engineSlider->valueText);
  ASSERT_GT(offered, 0);
  ASSERT_TRUE(Tap("Upgrade"));
  EXPECT_EQ(workshop->Level(UpgradeRow::Engine), 1);
  EXPECT_EQ(PlayerProgress::Instance().GetCoins(), 500);
  ASSERT_FALSE(workshop->confetti.empty());
  EXPECT_TRUE(workshop->confetti.front()->IsActiveSelf()) << "confetti over the car";
  Run(1.5f);
  EXPECT_EQ(number(workshop->engineSlider->valueText), barBefore + offered);
  auto* browser = FindObjectOfType<CarWorkshopHandle>();
  EXPECT_EQ(number(browser->garagePrText), number(workshop->upgradeCarPrText));
  // Its back button closes it, and the paint button opens the body colours.
  ASSERT_TRUE(Tap("TabBack"));
  Run(1.f);
  EXPECT_FALSE(nav.upgradePanel->IsActiveSelf());
  EXPECT_FALSE(nav.backButton->IsActiveSelf());
  ASSERT_TRUE(Tap("PaintButton"));
  Run(1.f);
  EXPECT_EQ(nav.GarageTab(), 1);
  EXPECT_TRUE(nav.bodyColorPanel->IsActiveSelf());
  EXPECT_FALSE(nav.rimColorPanel->IsActiveSelf());

  RewardedAdsManager* ads = RewardedAdsManager::instance;
  ASSERT_NE(ads, nullptr);
  ads->EngineUpgrade();
  EXPECT_EQ(workshop->Level(UpgradeRow::Engine), 2);
  NitroStock& stock = NitroStock::Instance();
  const int before = stock.Count();
  ads->GrantMenuNitro();
  EXPECT_EQ(stock.Count(), std::min(before + 2, NitroStock::kMax));
}

// On a wide phone and on a 16:9 one, the garage's buttons stand clear of one another and of
// the slot strip, in the browser and in every workshop tab.
TEST_F(WorkshopPanels, TheGaragesButtonsDoNotOverlap) {
  for (Vector2 resolution : {Vector2{2400, 1080}, Vector2{1920, 1080}}) {
    Screen::SetResolution(static_cast<int>(resolution.x), static_cast<int>(resolution.y));
    Run(0.6f);
    FindObjectOfType<UIAnimationManager>()->CloseDailyRewards();
    Run(0.3f);
    if (!UIAnimationManager::GarageShown()) {
      ASSERT_TRUE(Tap("GarageButton"));
    }
    Run(1.5f);
    EXPECT_EQ(Overlaps(), std::vector<std::string>{}) << resolution.x;
    for (const char* tab : {"UpgradeButton", "PaintButton", "RimsButton", "CustomizeButton"}) {
      ASSERT_TRUE(Tap(tab));
      Run(1.f);
      EXPECT_EQ(Overlaps(), std::vector<std::string>{}) << tab << " " << resolution.x;
      ASSERT_TRUE(Tap("TabBack"));
      Run(1.f);
    }
  }
}

// A garage that makes each car's model when it is shown (rather than from its pool) makes its
// wheels model with it, which leans its front wheels by the camber the player steps up.
TEST_F(WorkshopPanels, TheCamberStepsLeanTheShownCarsWheels) {
  FindObjectOfType<CarWorkshopHandle>()->pooledModels = false;
  Run(0.6f);
  FindObjectOfType<UIAnimationManager>()->CloseDailyRewards();
  Run(0.3f);
  ASSERT_TRUE(Tap("GarageButton"));
  Run(1.5f);
  ASSERT_TRUE(Tap("NextCar"));
  Run(0.5f);
  ASSERT_TRUE(Tap("PreviousCar"));
  Run(0.5f);
  const std::vector<GarageWheelsModel*> models = FindObjectsOfType<GarageWheelsModel>();
  ASSERT_FALSE(models.empty()) << "the shown car's wheels model";
  const Transform& front = *models.back()->frontWheelA;
  const float before = front.GetLocalEulerAngles().z;
  ASSERT_TRUE(Tap("CustomizeButton"));
  Run(1.f);
  ASSERT_TRUE(Tap("FRONT CAMBERUp"));
  Run(0.2f);
  const CarRecord* record = CarRecord::Find(LevelCatalog::Instance().Cars()[0]);
  ASSERT_NE(record, nullptr);
  EXPECT_GT(record->GetFrontCamber(), CarRecord::kDefaultFrontCamber);
  const float lean = Mathf::DeltaAngle(0.f, front.GetLocalEulerAngles().z);
  EXPECT_NEAR(lean, -record->GetFrontCamber(), 1e-3f);
  EXPECT_NE(lean, Mathf::DeltaAngle(0.f, before));
}

}  // namespace
}  // namespace vex
