/*
 * Puts wheel models on the fixture's car and checks what hangs under each wheel's model pivot, the
 * radius of the physics wheel and the stored index. The car's own model stays under the pivot and
 * is only hidden, while the chosen model is added as a copy. Copies taken off disappear at the end
 * of the frame, so a test that counts children has to step first. Choices that are refused must
 * leave the shown model and the store as they were.
 */
#include "game/vehicle_setup/customization/wheel_manager.hpp"

#include <gtest/gtest.h>

#include "game/vehicle_setup/customization/changable_wheels.hpp"
#include "tests/game/vehicle_setup/customization_fixture.hpp"

namespace vex {
namespace {

using testing::CustomizationTest;

class WheelModels : public CustomizationTest {
 protected:
  WheelModels() {
    Step();
    wheels_ = customizer_->GetWheelManager();
  }
  // The children of a wheel's model pivot that are shown, by name.
  std::vector<std::string> Shown(const TORV_WheelCollider& wheel) {
    std::vector<std::string> names;
    const Transform& pivot = *wheel.wheelModel;
    for (std::size_t i = 0; i < pivot.ChildCount(); ++i) {
      const GameObject& child = pivot.GetChild(i)->GetGameObject();
      // Reads the child's own flag, so the answer does not depend on the objects above it.
      if (child.IsActiveSelf()) names.push_back(child.GetName());
    }
    return names;
  }
  static std::string ModelName(int index) {
    return TORV_ChangableWheels::Instance()->ModelAt(index)->GetName();
  }

  TORV_WheelManager* wheels_ = nullptr;
};

TEST_F(WheelModels, ANewModelGoesOnEveryWheelMirroredOnTheRightWithItsRadius) {
  // Indexed by model, not by turn: the loop below expects 0.39, 0.36 and then 0.35.
  const float radii[] = {0.35f, 0.39f, 0.36f};
  for (int index : {1, 2, 0}) {
    wheels_->ChangeWheel(index);
    Step();  // the copies taken off go at the end of the frame
    SCOPED_TRACE(index);
    for (const Ref<TORV_WheelCollider>& wheel : car_->AllWheelColliders()) {
      ASSERT_EQ(Shown(*wheel), std::vector<std::string>{ModelName(index)});
      // The car's own model, hidden, and the one copy put on.
      EXPECT_EQ(wheel->wheelModel->ChildCount(), 2u);
      const Transform& copy = *wheel->wheelModel->GetChild(1);
      // The side comes from the wheel's position within its parent, so it holds wherever the car
      // stands.
      const bool right = wheel->GetTransform().GetLocalPosition().x > 0.f;
      EXPECT_FLOAT_EQ(copy.GetLocalScale().x, right ? -1.f : 1.f);
      EXPECT_NEAR(wheel->GetPhysicsWheel()->GetRadius(), radii[index], 1e-3f);
    }
    EXPECT_EQ(Stored()->wheel, index);
  }
}

TEST_F(WheelModels, AChoiceThatChangesNoWheelIsNotStored) {
  std::vector<std::string>& errors = Capture(LogLevel::Error);
  // Model 1 goes on first, so that a wrongly accepted choice would show as a different name.
  wheels_->ChangeWheel(1);
  Store().DeleteKey(customizer_->LoadoutKey());
  // The list holds the indices 0 to 2, so 3 is the first one past its end.
  for (int index : {-1, 3, -2, 99}) {
    wheels_->ChangeWheel(index);
    SCOPED_TRACE(index);
    EXPECT_FALSE(Store().HasKey(customizer_->LoadoutKey()));
    EXPECT_EQ(Shown(*car_->AllWheelColliders()[0]), std::vector<std::string>{ModelName(1)});
  }
  EXPECT_EQ(errors.size(), 3u);  // -1 means no change and says nothing
  // The first error belongs to index 3, as -1 logged nothing, and it has to name that index.
  EXPECT_NE(errors[0].find('3'), std::string::npos);

  // A model switched off changes no wheel either.
  GameObject* gold = TORV_ChangableWheels::Instance()->ModelAt(2);
  // Index 2 is within the list, so here the choice is refused for the inactive model alone.
  gold->SetActive(false);
  wheels_->ChangeWheel(2);
  gold->SetActive(true);
  EXPECT_FALSE(Store().HasKey(customizer_->LoadoutKey()));
  EXPECT_EQ(Shown(*car_->AllWheelColliders()[0]), std::vector<std::string>{ModelName(1)});
}

TEST_F(WheelModels, AStoredIndexOutsideTheListChangesNoWheel) {
  std::vector<std::string>& errors = Capture(LogLevel::Error);
  customizer_->GetLoadout().wheel = 7;
  wheels_->Initialize();
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_EQ(Shown(*car_->AllWheelColliders()[0]), std::vector<std::string>{"Wheel FL Model"});
}

TEST_F(WheelModels, RestorePutsTheCarsOwnModelBackWithItsRadius) {
  wheels_->ChangeWheel(1);
  wheels_->Restore();
  Step();
  for (const Ref<TORV_WheelCollider>& wheel : car_->AllWheelColliders()) {
    // The stock copy carries the car's own model, shown.
    const Transform& pivot = *wheel->wheelModel;
    // The newest child is the last one, so the stock copy is found whatever else the pivot still
    // carries.
    const Transform& stock = *pivot.GetChild(pivot.ChildCount() - 1);
    EXPECT_EQ(stock.ChildCount(), 1u);
    EXPECT_EQ(stock.GetChild(0)->GetGameObject().GetName(), "Wheel FL Model");
    // Unlike Shown, this also needs the stock object above the model to be active.
    EXPECT_TRUE(stock.GetChild(0)->GetGameObject().IsActiveInHierarchy());
    EXPECT_NEAR(wheel->GetPhysicsWheel()->GetRadius(), TORV_DemoCarPrefab::kWheelRadius, 1e-3f);
  }
  EXPECT_EQ(wheels_->currentIndex, 0);
}

}  // namespace
}  // namespace vex
