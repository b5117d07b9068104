#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/game_content.hpp"
#include "app/scenes/scene_catalog.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/input/input.hpp"
#include "engine/render/screen.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/time/time.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_members.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/menus/pause_texts.hpp"
#include "game/menus/vex_main_select_control.hpp"
#include "game/race/car/car_texts.hpp"
#include "game/race/common/physics_layers.hpp"
#include "game/race/common/race_texts.hpp"
#include "game/race/common/run_random.hpp"
#include "game/race/run/core_manager.hpp"
#include "tests/game/data/data_test.hpp"

namespace vex::testing {

// A real driving scene built by its scene builder: an endless run on a 1920 x 1080 landscape
// phone screen that has just begun racing. The tests tap its widgets with a finger.
class DrivingSceneTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    RegisterGameContent();
    Screen::SetResolution(1920, 1080);
    RunRandom::Seed(3);
    Random::Seed(3);
    LevelCatalog::Instance().SetCurrentMode(GameMode::EndlessMode);
    Time::SetTimeScale(1.f);
    VexMainSelectControl::MarkControlChosen();  // a returning player: no first-run choice
    ASSERT_TRUE(SceneManager::LoadSceneNow(2));
    run = CoreManager::Find();
    ASSERT_TRUE(runtime.RunUntil([this] { return run->IsRacing(); }, 60 * 10));
  }

  // The centre of a named element, in screen pixels.
  static Vector2 ScreenPointOf(const std::string& name) {
    GameObject* object = GameObject::Find(name);
    EXPECT_NE(object, nullptr) << name;
    if (!object) return {};
    return RectTransform::Require(*object).ScreenPosition();
  }
  void Tap(const std::string& name) {
    const Vector2 at = ScreenPointOf(name);
    InputFeed::TouchDown(7, at);
    runtime.Step();
    InputFeed::TouchUp(7, at);
    runtime.Step();
  }

  Runtime runtime;
  CoreManager* run = nullptr;
};

}  // namespace vex::testing
