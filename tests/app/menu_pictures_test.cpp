// The home menu as the player sees it in a window: one panel at a time, each laid out without
// parts running into each other, and the garage's way to the race and back.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "app/scenes/scene_catalog.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/core/text_table.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/services/local_date_time.hpp"
#include "engine/storage/key_value_store.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/garage/garage_texts.hpp"
#include "game/menus/home_manager.hpp"
#include "game/menus/menu_ads.hpp"
#include "game/menus/menu_texts.hpp"
#include "game/menus/ui_animation_manager.hpp"
#include "game/race/run/core_manager.hpp"
#include "tests/app/window_scene_test.hpp"

namespace vex {
namespace {

// The transitions the menu reports to the ad hub.
class HeardTransitions final : public MenuAds {
 public:
  std::vector<std::string> heard;
  bool ShowInterstitial(std::string_view transition) override {
    heard.emplace_back(transition);
    return false;
  }
};

class WindowMenu : public testing::WindowSceneTest {
 protected:
  void OpenMenu() {
    KeyValueStore::Instance().SetString(Texts::Get(GarageTexts::kDailyLastClaimKey),
                                        LocalDateTime::Now().ToInvariantString());
    ASSERT_TRUE(SceneManager::LoadSceneNow(scene_index::kMenu));
    ASSERT_TRUE(runtime.RunUntil([] { return HomeManager::Instance()->IsInteractive(); }, 120));
    Settle();
  }
  void Settle() {
    const auto* nav = FindObjectOfType<UIAnimationManager>();
    // Every move of the menu holds its input blocker up until the move's end; a few frames more
    // let the last tweens land.
    runtime.Step();
    for (int frame = 0; frame < 240 && nav && nav->IsInputBlocked(); ++frame) runtime.Step();
    runtime.RunFrames(12);
  }
  bool Press(std::string_view name) {
    const bool pressed = Tap(name);
    Settle();
    return pressed;
  }
  // The menu's screens that have something on the screen, by the canvas child they lie in.
  std::set<std::string> ShownPanels() {
    Draw();
    std::set<std::string> panels;
    for (const auto& element : testing::VisibleElements(font)) {
      const auto first = element.name.find('/');
      const auto second = element.name.find('/', first + 1);
      panels.insert(element.name.substr(first + 1, second - first - 1));
    }
    return panels;
  }
  // The home menu and the garage show the player's cash and gold over them; every other screen,
  // the daily rewards' calendar too, covers them.
  void ExpectOnly(const std::string& panel, const std::string& step) {
    std::set<std::string> expected{panel};
    if (panel == "HomePanel" || panel == "GaragePanel") expected.insert("Wallet");
    // The road is chosen on the time-of-day screen, under the times.
    if (panel == "DayNightSelectPanel") expected.insert("SelectWayPanel");
    EXPECT_EQ(ShownPanels(), expected) << step;
    for (const auto& fault : LayoutFaultsNow({{"CarNameShadow", "CarName"}}))
      ADD_FAILURE() << step << ": " << fault;
  }
};

TEST_F(WindowMenu, TheModesAndTheTimesOfDayShowTheirOwnPanelAlone) {
  OpenMenu();
  ExpectOnly("HomePanel", "home");
  ASSERT_TRUE(Press("PlayButton"));
  ExpectOnly("ModeSelectPanel", "mode selection");
  ASSERT_TRUE(Press("CareerMode"));
  ExpectOnly("DayNightSelectPanel", "time of day");
  ASSERT_TRUE(Press("Back"));
  ExpectOnly("ModeSelectPanel", "back from the time of day");
  ASSERT_TRUE(Press("Back"));
  ExpectOnly("HomePanel", "back home");
}

TEST_F(WindowMenu, TheCareersLevelsShowTheirPanelAlone) {
  OpenMenu();
  ASSERT_TRUE(Press("PlayButton"));
  ASSERT_TRUE(Press("CareerLevels"));
  ExpectOnly("LevelSelectPanel", "level selection");
  ASSERT_TRUE(Press("Close"));
  ExpectOnly("ModeSelectPanel", "back from the levels");
}

TEST_F(WindowMenu, EachSettingsTabShowsTheSettingsPanelAlone) {
  OpenMenu();
  ASSERT_TRUE(Press("SettingsButton"));
  ExpectOnly("SettingPanel", "settings");
  for (const char* tab : {"TabCONTROLS", "TabADVANCED", "TabGENERAL"}) {
    ASSERT_TRUE(Press(tab));
    ExpectOnly("SettingPanel", tab);
  }
}

// The daily rewards and the career's road and level screens, each alone and laid out apart.
TEST_F(WindowMenu, TheDailyRewardsAndTheCareersNextScreensShowTheirOwnPanelAlone) {
  OpenMenu();
  ASSERT_TRUE(Press("DailyRewardButton"));
  ExpectOnly("DailyRewardsPanel", "daily rewards");
  ASSERT_TRUE(Press("Close"));
  ExpectOnly("HomePanel", "back from the daily rewards");
  ASSERT_TRUE(Press("PlayButton"));
  ASSERT_TRUE(Press("CareerMode"));
  ASSERT_TRUE(Press("Morning"));
  auto shown = ShownPanels();
  shown.erase("Wallet");
  shown.erase("SelectWayPanel");  // the road is chosen under the times of day
  ASSERT_EQ(shown.size(), 1u) << "one screen after the time of day";
  ExpectOnly(*shown.begin(), "after the time of day");
}

// The garage's race button opens the mode selection over the garage; its back button closes it
// onto the garage again, and the hub hears that the player went back to the garage.
TEST_F(WindowMenu, TheGaragesRaceGoesToTheModesAndBackLandsOnTheGarage) {
  OpenMenu();
  HeardTransitions hub;
  MenuAds::Install(&hub);
  ASSERT_TRUE(Press("GarageButton"));
  ExpectOnly("GaragePanel", "garage");
  ASSERT_TRUE(Press("RaceButton"));
  ExpectOnly("ModeSelectPanel", "modes from the garage");
  ASSERT_TRUE(Press("Back"));
  EXPECT_EQ(ShownPanels(), (std::set<std::string>{"GaragePanel", "Wallet"}))
      << "back on the garage";
  EXPECT_FALSE(GameObject::Find("ModeSelectPanel")) << "the mode panel is hidden";
  MenuAds::Install(nullptr);
  EXPECT_NE(std::ranges::find(hub.heard, "Mode2Garage"), hub.heard.end());
}

// The debug build's level field, typed into with the window's own keyboard: a click on it
// takes the keyboard, the window's text reaches it (Backspace too), and GO starts that level.
TEST_F(WindowMenu, TheLevelFieldTakesTheWindowsTypingAndGoStartsThatLevel) {
  OpenMenu();
  const auto pushText = [this](const char* text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    std::snprintf(event.text.text, sizeof event.text.text, "%s", text);
    SDL_PushEvent(&event);
    runtime.Step();
  };
  const auto pushBackspace = [this] {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.scancode = SDL_SCANCODE_BACKSPACE;
    SDL_PushEvent(&event);
    event.type = SDL_KEYUP;
    SDL_PushEvent(&event);
    runtime.Step();
  };
  const auto shown = [](std::string_view name) {
    for (RectTransform* rect : FindObjectsOfType<RectTransform>()) {
      if (rect->GetGameObject().GetName() == name && rect->GetGameObject().IsActiveInHierarchy())
        return rect;
    }
    return static_cast<RectTransform*>(nullptr);
  };
  RectTransform* field = shown("LevelCheatField");
  RectTransform* go = shown("CheatLevel");
  ASSERT_TRUE(field && go) << "the developer shortcuts show in the debug build";
  const Text& typed = *shown("Typed")->GetGameObject().GetComponent<Text>();

  pushText("9");
  EXPECT_EQ(typed.GetText(), "") << "typing before the field is clicked goes nowhere";
  ClickWithMouse(testing::ScreenRect(*field));
  pushText("1");
  pushText("3");
  pushBackspace();
  pushText("2");
  Draw();
  EXPECT_EQ(typed.GetText(), "12|") << "the typed number and the caret";
  ClickWithMouse(testing::ScreenRect(*go));
  ASSERT_TRUE(runtime.RunUntil([] { return CoreManager::Find() != nullptr; }, 60 * 20))
      << "a career run's road loads";
  // The field takes the career's level index, as the level list counts them from nought.
  EXPECT_EQ(KeyValueStore::Instance().GetInt(Texts::Get(MenuTexts::kSelectedLevelNumberKey)), 13);
}

}  // namespace
}  // namespace vex
