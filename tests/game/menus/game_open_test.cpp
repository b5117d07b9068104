/*
 * Checks which language number GameOpen stores at launch. Launch sets the device language before
 * it adds the component, since adding it makes the choice at once, with no frame run. A launch
 * before the catalog is initialised follows the device; a later one keeps the stored number.
 */
#include "game/menus/game_open.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/services/device.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "tests/game/data/data_test.hpp"

namespace vex {
namespace {

class GameOpenTest : public testing::DataTest {
 protected:
  void Launch(SystemLanguage device) {
    Device::SetLanguage(device);
    GameObject::Create("GameOpen")->AddComponent<GameOpen>();
  }
  Runtime runtime;
};

TEST_F(GameOpenTest, TheFirstLaunchTakesTheDevicesLanguage) {
  struct Case {
    SystemLanguage device;
    int language;
  };
  for (const Case c : {Case{SystemLanguage::Turkish, 1}, Case{SystemLanguage::German, 2},
                       Case{SystemLanguage::Portuguese, 6}, Case{SystemLanguage::Russian, 7},
                       Case{SystemLanguage::Japanese, 0}}) {
    Launch(c.device);
    EXPECT_EQ(PlayerProgress::Instance().GetLanguage(), c.language);
  }
}

TEST_F(GameOpenTest, LaterLaunchesKeepThePlayersChoice) {
  Launch(SystemLanguage::French);
  LevelCatalog::Instance().InitializeCatalog();  // the first menu visit stamps the version
  // German gives 2 in the test above, so a launch that chose again would not leave 4.
  PlayerProgress::Instance().SetLanguage(4);
  Relaunch();
  Launch(SystemLanguage::German);
  EXPECT_EQ(PlayerProgress::Instance().GetLanguage(), 4);
}

}  // namespace
}  // namespace vex
