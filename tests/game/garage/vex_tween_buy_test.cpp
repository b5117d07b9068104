/*
 * Follows the celebration after a car purchase along its timeline, from the blocked input to the
 * end of the flash. Buying through the workshop screen shows the animation object that carries
 * VEXTweenBuy.
 */
#include "game/garage/vex_tween_buy.hpp"

#include <gtest/gtest.h>

#include "engine/ui/image.hpp"
#include "tests/game/garage/workshop_fixture.hpp"

namespace vex::testing {
namespace {

class VEXTweenBuyTest : public WorkshopTest {
 protected:
  void SetUp() override {
    WorkshopTest::SetUp();
    celebration = buyAnimation->AddComponent<VEXTweenBuy>();
    celebration->uiGarage = Ref<CarWorkShopUi>(screen);
    GameObject* flash = GameObject::Create("Flash");
    flash->SetActive(false);
    fade = flash->AddComponent<Image>();
    celebration->fadeImage = Ref<Image>(fade);
    hidden = GameObject::Create("Buttons");
    // The screen hides the objects in this list during the celebration and shows them again
    // afterwards.
    screen->onAnimationHideObjects.emplace_back(hidden);
  }
  VEXTweenBuy* celebration = nullptr;
  Image* fade = nullptr;
  GameObject* hidden = nullptr;
};

TEST_F(VEXTweenBuyTest, TheBlockerStaysTwoSecondsThenTheFlashFadesOut) {
  Given(6000, 0);
  Show(1);
  screen->OnPurchaseVehicleButtonClicked();
  ASSERT_TRUE(BuyAnimationShown());
  EXPECT_FALSE(hidden->IsActiveSelf());
  // The checks fall at 1.9, 2.1 and 2.7 seconds after the purchase, on both sides of each change,
  // so a frame more or less does not matter.
  runtime.RunSeconds(1.9f);
  EXPECT_TRUE(blocker->IsActiveSelf()) << "input waits for the first two seconds";
  runtime.RunSeconds(0.2f);
  EXPECT_FALSE(blocker->IsActiveSelf());
  EXPECT_FALSE(BuyAnimationShown());
  EXPECT_TRUE(hidden->IsActiveSelf());
  EXPECT_TRUE(fade->GetGameObject().IsActiveSelf());
  EXPECT_GT(fade->GetColor().a, 0.5f);
  runtime.RunSeconds(0.6f);
  EXPECT_FALSE(fade->GetGameObject().IsActiveSelf()) << "the flash is gone at 2.5 s";
}

}  // namespace
}  // namespace vex::testing
