#pragma once

#include <optional>
#include <string>

#include "engine/services/system_language.hpp"

namespace vex {

enum class RuntimePlatform { LinuxPlayer, Android };

// What the game asks of the phone it runs on. On the desktop the answers come from the host or
// from settings a test (or the window) gives; vibration and screen sleep are recorded so that
// tests can see them. Main thread only.
class Device {
 public:
  static constexpr int kNeverSleep = -1;
  static constexpr int kSystemSleepSetting = -2;

  static void Vibrate();
  static int VibrationCount();

  // kNeverSleep keeps the screen on; kSystemSleepSetting (the default) leaves it to the OS.
  static void SetSleepTimeout(int timeout);
  static int SleepTimeout();

  // Physical memory of the host in MB, unless set (a test standing in for a phone).
  static int SystemMemorySize();
  static void SetSystemMemorySize(std::optional<int> megabytes);

  static const std::string& ApplicationVersion();
  static const std::string& ApplicationIdentifier();
  static bool IsDebugBuild();

  // From the host's locale ($LC_ALL, $LC_MESSAGES, $LANG) unless set.
  static SystemLanguage Language();
  static void SetLanguage(std::optional<SystemLanguage> language);

  static RuntimePlatform Platform();
  static bool IsPhone() { return Platform() == RuntimePlatform::Android; }
  static void SetPlatform(RuntimePlatform platform);

  // Screen width in density-independent units, for adaptive banners.
  static int ScreenWidthDp();
  static void SetScreenWidthDp(int width);
};

}  // namespace vex
