#pragma once

#include <filesystem>

namespace vex {

// What the program knows about itself and its host: where its data lives, whether it was asked
// to quit, and the pause / focus / quit notifications a phone sends to a game.
class Application {
 public:
  // The folder of the stored settings, progress and downloaded files.
  static const std::filesystem::path& PersistentDataPath();
  static void SetPersistentDataPath(std::filesystem::path path);

  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);

  // Asks the frame loop to stop after the current frame.
  static void Quit(int exitCode = 0);
  static bool IsQuitRequested();
  static int ExitCode();

  // Whether the program runs without a window (tests, benchmarks, scripted drives).
  static bool IsHeadless();
  static void SetHeadless(bool headless);

  // Delivered to every engine system and then to every live behaviour.
  static void NotifyPause(bool paused);
  static void NotifyFocus(bool focused);
  static void NotifyQuitting();
  static bool IsPaused();
  static bool IsFocused();
};

}  // namespace vex
