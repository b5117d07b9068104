#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>

#include "engine/core/engine_system.hpp"
#include "engine/services/ad_server_settings.hpp"
#include "engine/services/ad_types.hpp"

namespace vex {

// The back end of the ad network stand-in, inside the process: it answers loads after the
// configured latency (on the service timers), fills them or not, and runs the full-screen ad on
// screen (AdOverlay). Main thread only; every answer is delivered from the frame loop, never
// from inside the call that asked.
class LocalAdServer final : public EngineSystem {
 public:
  static LocalAdServer& Instance();

  const AdServerSettings& Settings();
  // Replaces the settings (tests); Reload reads the settings file again.
  void SetSettings(AdServerSettings settings);
  void Reload();

  void After(float seconds, std::function<void()> action);
  using LoadAnswer = std::function<void(std::optional<AdError> error, ResponseInfo info)>;
  // Answers one load of `adUnitId` (any format) under the current settings: a fill, no fill, a
  // refused request or a network error. Fills and no-fills come after the load latency; a request
  // that never reached the server fails in the next frame.
  void AnswerLoad(const std::string& adUnitId, LoadAnswer answer);

  int Order() const override { return -39; }  // after the answers of the service timers
  void OnFrameBegin() override;

 private:
  void EnsureSettings();
  bool DecideFill();
  std::string NextResponseId();

  bool loaded_ = false;
  AdServerSettings settings_;
  std::mt19937 random_;
  std::uint64_t responses_ = 0;
};

}  // namespace vex
