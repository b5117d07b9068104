/*
 * Checks when an exhaust shows its boost trails, its flame and its backfire flash. The fixture
 * binds the exhaust to the recording car, whose camera view and boost event drive the trails,
 * while backfires are called on the exhaust directly and timed by running the runtime.
 */
#include "game/driving_ui/exhaust_fire.hpp"

#include <gtest/gtest.h>

#include "tests/game/driving_ui/driving_ui_test.hpp"

namespace vex {
namespace {

class ExhaustFireTest : public testing::DrivingUiTest {
 protected:
  void SetUp() override {
    DrivingUiTest::SetUp();
    exhaust = GameObject::Create("exhaust")->AddComponent<VEXExhaustFire>();
    exhaust->trails = GameObject::Create("trails");
    exhaust->boost = GameObject::Create("flame");
    exhaust->flash = GameObject::Create("flash");
    exhaust->Bind(*car);
  }
  VEXExhaustFire* exhaust = nullptr;
};

TEST_F(ExhaustFireTest, BoostTrailsAreNotSeenFromInsideTheCar) {
  EXPECT_FALSE(exhaust->trails->IsActiveSelf());
  const std::pair<int, bool> views[] = {{2, true}, {3, false}, {4, false}, {1, true}};
  for (const auto& [view, shown] : views) {
    // The view is set before the event is raised, because views 3 and 4 must keep the trails
    // hidden when boost starts.
    car->SetCameraView(view);
    car->BoostChanged().Raise(true);
    EXPECT_EQ(exhaust->trails->IsActiveSelf(), shown) << view;
    EXPECT_EQ(exhaust->boost->IsActiveSelf(), shown) << view;
    car->BoostChanged().Raise(false);
    EXPECT_FALSE(exhaust->trails->IsActiveSelf());
  }
}

TEST_F(ExhaustFireTest, ABackfireLastsUntilAFlashTimeAfterTheLastShift) {
  runtime.Step();
  exhaust->FlameBurst();
  EXPECT_TRUE(exhaust->IsFlameShown());
  runtime.RunSeconds(0.2f);
  exhaust->FlameBurst();
  runtime.RunSeconds(0.2f);
  EXPECT_TRUE(exhaust->IsFlameShown()) << "0.4 s after the first, 0.2 s after the second";
  // This brings the time to about 0.35 s after the second burst, so the flash time lies between
  // 0.2 and 0.35 s. The first burst alone would have been over by the check at 0.4 s.
  runtime.RunSeconds(0.15f);
  EXPECT_FALSE(exhaust->IsFlameShown());

  exhaust->GetGameObject().SetActive(false);
  exhaust->Backfire();
  EXPECT_FALSE(exhaust->IsFlameShown()) << "no flash from a hidden exhaust";
}

}  // namespace
}  // namespace vex
