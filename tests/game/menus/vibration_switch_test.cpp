/*
 * Presses a vibration switch through the handler registry and checks that three views of the
 * setting agree afterwards: the stored integer, the answer of VibrationSetting and the indicator
 * that is shown. SetUp links both indicators before the runtime takes its first step, and the
 * tests step once before they look at the indicators.
 */
#include "game/menus/vibration_switch.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/handler_registry.hpp"
#include "engine/core/text_table.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/storage/key_value_store.hpp"
#include "tests/game/data/data_test.hpp"

namespace vex {
namespace {

class VibrationSwitchTest : public testing::DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    GameObject* object = GameObject::Create("Vibration");
    on = GameObject::Create("On", &object->GetTransform());
    off = GameObject::Create("Off", &object->GetTransform());
    vibration = object->AddComponent<VibrationSwitch>();
    vibration->onIndicator = on;
    vibration->offIndicator = off;
  }
  // The fallback of -1 tells a missing entry from a stored 0 or 1.
  int Stored() { return KeyValueStore::Instance().GetInt(Key(), -1); }
  static const std::string& Key() { return Texts::Get(VibrationSetting::kOffKey); }
  void Press() { ASSERT_TRUE(HandlerRegistry::Invoke(*vibration, "VibrationOnCLick")); }

  Runtime runtime;
  GameObject* on = nullptr;
  GameObject* off = nullptr;
  VibrationSwitch* vibration = nullptr;
};

TEST_F(VibrationSwitchTest, APressTurnsVibrationOffAndTheNextOneOnAgain) {
  runtime.Step();
  EXPECT_TRUE(on->IsActiveSelf());
  EXPECT_FALSE(off->IsActiveSelf());
  EXPECT_FALSE(VibrationSetting::IsOff()) << "a fresh install vibrates";

  Press();
  EXPECT_EQ(Stored(), 1);
  EXPECT_TRUE(VibrationSetting::IsOff());
  EXPECT_FALSE(on->IsActiveSelf());
  EXPECT_TRUE(off->IsActiveSelf());

  Press();
  EXPECT_EQ(Stored(), 0);
  EXPECT_TRUE(on->IsActiveSelf());
  EXPECT_FALSE(VibrationSetting::IsOff());
}

TEST_F(VibrationSwitchTest, AStoredValueThatIsNoFlagCountsAsOnAndAPressStoresZero) {
  // 7 is neither 0 nor 1. It reads as on, and the press stores 0, which means on as well, so this
  // press changes the store but not the indicator.
  KeyValueStore::Instance().SetInt(Key(), 7);
  runtime.Step();
  EXPECT_TRUE(on->IsActiveSelf());
  EXPECT_FALSE(VibrationSetting::IsOff());
  Press();
  EXPECT_EQ(Stored(), 0);
  EXPECT_TRUE(on->IsActiveSelf());
}

}  // namespace
}  // namespace vex
