/*
 * Answers questions about the device from one static state that setters can override, falling back
 * to the host for memory size and language. Those two overrides are optionals, and passing nullopt
 * brings the host's answer back. Vibration and sleep timeout are only recorded, and a StaticState
 * reset returns everything to the defaults.
 */
#include "engine/services/device.hpp"

#include <unistd.h>

#include <cstdlib>

#include "engine/core/log.hpp"
#include "engine/core/static_state.hpp"

namespace vex {
namespace {

struct DeviceState {
  int vibrations = 0;
  int sleepTimeout = Device::kSystemSleepSetting;
  std::optional<SystemLanguage> language;
  RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
  int screenWidthDp = 640;  // a landscape phone
  std::optional<int> memoryMegabytes;
};

DeviceState& State() {
  static DeviceState state;
  return state;
}

// A relaunch (StaticState::ResetAll) puts the service back as a fresh process has it.
const bool kResetRegistered = [] {
  StaticState::RegisterReset([] { State() = DeviceState{}; });
  return true;
}();

}  // namespace

void Device::Vibrate() {
  ++State().vibrations;
  Log::Info("Device: vibrate");
}

int Device::VibrationCount() {
  return State().vibrations;
}

void Device::SetSleepTimeout(int timeout) {
  State().sleepTimeout = timeout;
}

int Device::SleepTimeout() {
  return State().sleepTimeout;
}

int Device::SystemMemorySize() {
  if (State().memoryMegabytes) return *State().memoryMegabytes;
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGE_SIZE);
  // sysconf gives -1 when it can't answer; callers then see 0, meaning the size is unknown.
  if (pages <= 0 || pageSize <= 0) return 0;
  // Widened before multiplying so that the byte count fits even where long has 32 bits: 2097152
  // pages of 4096 bytes are 8589934592 bytes, giving 8192 MB.
  return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

void Device::SetSystemMemorySize(std::optional<int> megabytes) {
  State().memoryMegabytes = megabytes;
}

const std::string& Device::ApplicationVersion() {
  static const std::string version = "1.0.0";
  return version;
}

const std::string& Device::ApplicationIdentifier() {
  static const std::string identifier = "com.vexroad.game";
  return identifier;
}

bool Device::IsDebugBuild() {
#ifdef NDEBUG
  return false;
#else
  return true;
#endif
}

SystemLanguage Device::Language() {
  if (State().language) return *State().language;
  // Follows the POSIX precedence, with LC_ALL overriding the others. A variable set to an empty
  // string counts as unset, and the first non-empty one decides.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return LanguageOfLocale(value);
  }
  return SystemLanguage::English;
}

void Device::SetLanguage(std::optional<SystemLanguage> language) {
  State().language = language;
}

RuntimePlatform Device::Platform() {
  return State().platform;
}

void Device::SetPlatform(RuntimePlatform platform) {
  State().platform = platform;
}

int Device::ScreenWidthDp() {
  return State().screenWidthDp;
}

void Device::SetScreenWidthDp(int width) {
  // Zero or a negative width restores the default of DeviceState, so the stored width is always
  // positive.
  State().screenWidthDp = width > 0 ? width : 640;
}

}  // namespace vex
