/*
 * Turns the settings file into an AdServerSettings value. Load starts from the struct's defaults
 * and passes each one as the fallback for its own key, so a missing key leaves that setting as it
 * was. The file is read anew on each call and nothing is cached here.
 */
#include "engine/services/ad_server_settings.hpp"

#include <limits>

#include "engine/core/log.hpp"
#include "engine/services/settings_file.hpp"

namespace vex {

AdServerSettings AdServerSettings::Load() {
  const SettingsFile file = SettingsFile::Read(kFileName);
  AdServerSettings settings;
  const std::string mode = file.Text("mode", "fill");
  // An unknown mode only logs a warning and leaves the default Fill in place, so a typing error
  // does not stop ads from loading.
  if (mode == "no_fill") {
    settings.mode = Mode::NoFill;
  } else if (mode == "slow") {
    settings.mode = Mode::Slow;
  } else if (mode != "fill") {
    Log::Warning("Settings file {}: unknown mode '{}'; ads fill", kFileName, mode);
  }
  // Every wait shares this range, from zero to the longest wait a settings file may ask for.
  auto seconds = [&](std::string_view key, float fallback) {
    return file.Number(key, fallback, 0.f, SettingsFile::kLongestWaitSeconds);
  };
  settings.fillRate = file.Number("fillRate", settings.fillRate, 0.0, 1.0);
  settings.loadLatencySeconds = seconds("loadLatencySeconds", settings.loadLatencySeconds);
  settings.slowLatencySeconds = seconds("slowLatencySeconds", settings.slowLatencySeconds);
  settings.initLatencySeconds = seconds("initLatencySeconds", settings.initLatencySeconds);
  settings.adSeconds = seconds("adSeconds", settings.adSeconds);
  settings.closeButtonAfterSeconds =
      seconds("closeButtonAfterSeconds", settings.closeButtonAfterSeconds);
  settings.showFails = file.Flag("showFails", settings.showFails);
  settings.initWithoutStatus = file.Flag("initWithoutStatus", settings.initWithoutStatus);
  settings.revenueMicros = file.Number<std::int64_t>("revenueMicros", settings.revenueMicros, 0,
                                                     std::numeric_limits<std::int64_t>::max());
  settings.currency = file.Text("currency", settings.currency);
  settings.seed = file.Number<std::uint32_t>("seed", settings.seed, 0,
                                             std::numeric_limits<std::uint32_t>::max());
  return settings;
}

}  // namespace vex
