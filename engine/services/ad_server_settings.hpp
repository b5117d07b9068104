#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vex {

// How the local ad server behaves, read from `ad_server.json` in the data folder when the ad
// network starts. Members (all optional):
//   "mode": "fill" (default) | "no_fill" (every load fails with no fill) | "slow" (every load
//           answers only after slowLatencySeconds, longer than the game waits)
//   "fillRate": 0..1, share of loads that fill in "fill" mode (default 1)
//   "loadLatencySeconds" (0.5), "slowLatencySeconds" (40), "initLatencySeconds" (0.2),
//   "adSeconds": length of a full-screen ad (5), "closeButtonAfterSeconds" for interstitials (0),
//   "showFails": every show fails (false), "initWithoutStatus": initialisation answers with no
//   status (false), "revenueMicros" (2500), "currency" ("USD"), "seed" (1).
// Waits run from 0 to a day, revenue from 0 up, the seed over 32 bits; a number outside its
// range gets the default with one log line.
struct AdServerSettings {
  enum class Mode { Fill, NoFill, Slow };

  static constexpr std::string_view kFileName = "ad_server.json";

  Mode mode = Mode::Fill;
  double fillRate = 1.0;
  float loadLatencySeconds = 0.5f;
  float slowLatencySeconds = 40.f;
  float initLatencySeconds = 0.2f;
  float adSeconds = 5.f;
  float closeButtonAfterSeconds = 0.f;
  bool showFails = false;
  bool initWithoutStatus = false;
  std::int64_t revenueMicros = 2500;
  std::string currency = "USD";
  std::uint32_t seed = 1;

  static AdServerSettings Load();
  // Seconds a load takes under these settings.
  float LoadLatency() const { return mode == Mode::Slow ? slowLatencySeconds : loadLatencySeconds; }
};

}  // namespace vex
