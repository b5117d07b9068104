#include "engine/services/ad_server_settings.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/services/settings_file.hpp"

namespace vex {

AdServerSettings AdServerSettings::Load() {
  const SettingsFile file = SettingsFile::Read(kFileName);
  AdServerSettings settings;
  const std::string mode = file.Text("mode", "fill");
  if (mode == "no_fill") {
    settings.mode = Mode::NoFill;
  } else if (mode == "slow") {
    settings.mode = Mode::Slow;
  } else if (mode != "fill") {
    Log::Warning("Settings file {}: unknown mode '{}'; ads fill", kFileName, mode);
  }
  auto seconds = [&](std::string_view key, float fallback) {
    return static_cast<float>(std::max(0.0, file.Number(key, fallback)));
  };
  settings.fillRate = std::clamp(file.Number("fillRate", settings.fillRate), 0.0, 1.0);
  settings.loadLatencySeconds = seconds("loadLatencySeconds", settings.loadLatencySeconds);
  settings.slowLatencySeconds = seconds("slowLatencySeconds", settings.slowLatencySeconds);
  settings.initLatencySeconds = seconds("initLatencySeconds", settings.initLatencySeconds);
  settings.adSeconds = seconds("adSeconds", settings.adSeconds);
  settings.closeButtonAfterSeconds =
      seconds("closeButtonAfterSeconds", settings.closeButtonAfterSeconds);
  settings.showFails = file.Flag("showFails", settings.showFails);
  settings.initWithoutStatus = file.Flag("initWithoutStatus", settings.initWithoutStatus);
  settings.revenueMicros = static_cast<std::int64_t>(
      std::max(0.0, file.Number("revenueMicros", static_cast<double>(settings.revenueMicros))));
  settings.currency = file.Text("currency", settings.currency);
  settings.seed =
      static_cast<std::uint32_t>(std::clamp(file.Number("seed", settings.seed), 0.0, 4294967295.0));
  return settings;
}

}  // namespace vex
