#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/runtime.hpp"
#include "game/data/catalog/catalog_types.hpp"
#include "tests/support/temp_dir.hpp"

namespace vex {
class GameObject;
}

namespace vex::testing {

// The paths of the screens the journeys walk most.
namespace screens {
inline constexpr const char* kHome = "MenuCanvas/HomePanel";
inline constexpr const char* kModes = "MenuCanvas/ModeSelectPanel";
inline constexpr const char* kTimes = "MenuCanvas/DayNightSelectPanel";
inline constexpr const char* kRoads = "MenuCanvas/SelectWayPanel";
inline constexpr const char* kOffer = "DrivingHudCanvas/ContinuePanel";
inline constexpr const char* kResults = "DrivingHudCanvas/LevelCompletePanel";
}  // namespace screens

// The game as a player walks it: the real scenes loaded headless, as the program registers them,
// on a simulated clock and a landscape phone screen, with the player's data in a temporary folder
// and the local service stand-ins answering. A journey taps buttons by their path from a canvas
// ("MenuCanvas/HomePanel/PlayButton"), lets frames pass, and reads what the player sees: the
// panels that show, the texts drawn, the stored values and the analytics events sent.
class Journey : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A player who has been here before: today's reward is claimed and a control layout chosen,
  // so that neither asks first.
  static void ReturningPlayer();
  // Whether the device has a connection (the default: yes).
  static void SetOnline(bool online);
  // Writes one of the service stand-ins' settings files into the data folder.
  static void WriteServiceFile(const char* file, const std::string& json);

  // Starts the game at its launch screen.
  void Launch();
  // Starts the game at its launch screen and walks on until the home menu takes touches.
  ::testing::AssertionResult LaunchToMenu();
  // Loads a scene by build index at once, as a test's shortcut to it.
  void LoadScene(int buildIndex);
  // Steps until the home menu takes touches.
  ::testing::AssertionResult WaitForMenu();
  // Steps until a driving scene's run is racing.
  ::testing::AssertionResult WaitForRacing();
  // From the menu, after launch, straight into a driving scene's run of `mode` (a shortcut past
  // the menu's choices, which have journeys of their own).
  ::testing::AssertionResult DriveNow(GameMode mode);
  // The car hits something hard enough to end the run (the offer to revive comes next).
  static void Crash();

  void Step(int frames = 1);
  void StepSeconds(float seconds);
  // Steps until `done` holds, at most `maxSeconds` of game frames.
  ::testing::AssertionResult StepUntil(const std::function<bool()>& done, float maxSeconds,
                                       std::string_view what);
  // Steps until no menu panel is moving: the input blocker is down and no tween runs.
  void Settle();

  // Presses and lifts a finger on the shown button at `path`, where the player would: the tap
  // fails when the button is not shown, not interactable, or covered by something drawn over it.
  ::testing::AssertionResult Tap(std::string_view path);
  // The same tap without waiting for the menu to settle first, for a screen whose own clock runs
  // out while looping tweens (a pulsing button) keep the menu from ever settling.
  ::testing::AssertionResult TapAtOnce(std::string_view path);
  // Presses the shown control at `path` (a hold button: a pedal, the handbrake), keeps the finger
  // down for `seconds` of game frames, and lifts it.
  ::testing::AssertionResult Hold(std::string_view path, float seconds);
  // The phone's own dialogs drawn over the game (the consent form, the permission request):
  // whether one offers the answer `label`, and a tap on it.
  static bool DialogOffers(std::string_view label);
  ::testing::AssertionResult TapDialog(std::string_view label);
  // The path of the first object named `name` in the loaded scenes, shown or not ("" when there
  // is none).
  static std::string PathTo(std::string_view name);
  // The object at `path`: its first name is a root object of a loaded scene, each further name a
  // child of the one before. Inactive objects count; nullptr when there is none.
  static GameObject* At(std::string_view path);
  // Whether the object at `path` is active with all its parents.
  static bool Shows(std::string_view path);
  // Whether the object at `path` is a shown button that takes taps, with nothing drawn over it.
  static bool Tappable(std::string_view path);
  // The names of the shown children of the object at `path` (a canvas: its open panels).
  static std::vector<std::string> ShownChildren(std::string_view path);
  // Every text drawn on a canvas now, in drawing order.
  static std::vector<std::string> DrawnTexts();
  // Whether `text` is drawn on some canvas now.
  static bool Draws(std::string_view text);
  // Where the middle of the element at `path` lies on the screen, across.
  static float ScreenX(std::string_view path);
  // Whether a full-screen ad covers the game, and its close button.
  static bool AdShown();
  static constexpr const char* kAdClose = "Ad Overlay/Ad/Close";
  // The text drawn by the text element at `path` ("<none>" when it is not shown).
  static std::string TextAt(std::string_view path);
  // A stored whole number, by its key in the table of texts.
  static int StoredInt(std::string_view key);
  // The names of the events the main analytics service received, oldest first.
  static std::vector<std::string> AnalyticsEvents();
  // The path of an object from its scene's root, as At reads it.
  static std::string PathOf(const GameObject& object);
  // The build index of the active scene.
  static int ActiveScene();

  TempDir data_;
  Runtime runtime_{Runtime::Settings{.simulatedClock = true, .frameTime = 1.f / 60.f}};

 private:
  ::testing::AssertionResult Press(GameObject& object, std::string_view path, float seconds);
};

}  // namespace vex::testing
