#include "game/menus/vibration_switch.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/text_table.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/storage/key_value_store.hpp"
#include "game/race/common/race_texts.hpp"

namespace vex {
namespace {

TEST(VibrationSwitchTest, EachClickSwitchesWhatTheIndicatorsShow) {
  Runtime runtime{Runtime::Settings{.simulatedClock = true, .frameTime = 1.f / 60.f}};
  RegisterRaceTexts();
  const std::string& key = Texts::Get(RaceTexts::kVibrationOffKey);
  // A stored value other than 1 reads as on, and the first click turns the vibration off.
  for (const int stored : {0, 5}) {
    SCOPED_TRACE(stored);
    KeyValueStore::Instance().SetInt(key, stored);
    auto* vibration = GameObject::Create("Vibration")->AddComponent<VibrationSwitch>();
    vibration->onImage = GameObject::Create("On");
    vibration->offImage = GameObject::Create("Off");
    runtime.Step();
    EXPECT_TRUE(vibration->onImage->IsActiveSelf());
    EXPECT_FALSE(vibration->offImage->IsActiveSelf());
    vibration->VibrationOnCLick();
    EXPECT_TRUE(VibrationSwitch::IsOff());
    EXPECT_EQ(KeyValueStore::Instance().GetInt(key), 1);
    EXPECT_TRUE(vibration->offImage->IsActiveSelf());
    EXPECT_FALSE(vibration->onImage->IsActiveSelf());
    vibration->VibrationOnCLick();
    EXPECT_EQ(KeyValueStore::Instance().GetInt(key), 0);
    EXPECT_TRUE(vibration->onImage->IsActiveSelf());
  }
}

}  // namespace
}  // namespace vex
