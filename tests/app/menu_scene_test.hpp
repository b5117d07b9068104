#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "app/game_content.hpp"
#include "app/scenes/scene_catalog.hpp"
#include "engine/core/application.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/core/text_table.hpp"
#include "engine/input/input.hpp"
#include "engine/render/screen.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/services/local_date_time.hpp"
#include "engine/storage/key_value_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/data/data_texts.hpp"
#include "game/garage/garage_browser_texts.hpp"
#include "game/garage/garage_texts.hpp"
#include "game/menus/home_manager.hpp"
#include "game/prefabs/car_prefabs.hpp"
#include "game/race/car/car_texts.hpp"
#include "game/race/common/physics_layers.hpp"
#include "game/race/common/race_texts.hpp"
#include "tests/support/temp_dir.hpp"

namespace vex::testing {

// The real home menu scene, with its garage, on a wide landscape phone screen and the simulated
// clock, its data in a temporary folder; the tests press and lift fingers on its buttons.
class MenuSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application::SetPersistentDataPath(data_.Path());
    Application::SetHeadless(true);
    RegisterGameContent();
    Screen::SetResolution(2400, 1080);
  }

  // Today's daily reward counts as claimed, so that its calendar does not open over the screens.
  static void ClaimTodaysReward() {
    KeyValueStore::Instance().SetString(Texts::Get(GarageTexts::kDailyLastClaimKey),
                                        LocalDateTime::Now().ToInvariantString());
  }

  // Loads the menu and steps until it takes touches.
  void OpenMenu() {
    ASSERT_TRUE(SceneManager::LoadSceneNow(scene_index::kMenu));
    for (int frame = 0; frame < 60 && !HomeManager::Instance()->IsInteractive(); ++frame) {
      runtime_.Step();
    }
    ASSERT_TRUE(HomeManager::Instance()->IsInteractive());
  }

  void TapAt(Vector2 at) {
    InputFeed::TouchDown(0, at);
    runtime_.Step();
    InputFeed::TouchUp(0, at);
    runtime_.Step();
    runtime_.Step();
  }
  // Presses and lifts a finger on the first shown button of that name; false when none is shown.
  bool Tap(std::string_view name) {
    for (Button* button : FindObjectsOfType<Button>()) {
      const GameObject& object = button->GetGameObject();
      if (object.GetName() != name || !object.IsActiveInHierarchy()) continue;
      TapAt(RectTransform::Of(object)->ScreenPosition());
      return true;
    }
    return false;
  }

  TempDir data_;
  Runtime runtime_{Runtime::Settings{.simulatedClock = true, .frameTime = 1.f / 60.f}};
};

}  // namespace vex::testing
