#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/engine_system.hpp"
#include "engine/services/ad_server_settings.hpp"

namespace vex {

// The back end of the ad network stand-in, inside the process: it answers loads after the
// configured latency, fills them or not, and runs the full-screen ad on screen (AdOverlay).
// Its clock is unscaled game time, so ads keep going while the game is paused with time scale
// 0, and a simulated clock gives the same answers on every run. Main thread only; every answer
// is delivered from the frame loop, never from inside the call that asked.
class LocalAdServer final : public EngineSystem {
 public:
  static LocalAdServer& Instance();

  const AdServerSettings& Settings();
  // Replaces the settings (tests); Reload reads the settings file again.
  void SetSettings(AdServerSettings settings);
  void Reload();

  // Runs `action` once `seconds` of unscaled time have passed (0: in the next frame).
  void After(float seconds, std::function<void()> action);
  // One fill decision under the current settings.
  bool DecideFill();
  std::string NextResponseId();
  std::size_t PendingCount() const { return pending_.size(); }

  int Order() const override { return -40; }  // right after the main-thread queue
  void OnFrameBegin() override;

 private:
  struct Pending {
    double due;
    std::uint64_t sequence;
    std::function<void()> action;
  };

  void EnsureSettings();

  bool loaded_ = false;
  AdServerSettings settings_;
  std::mt19937 random_;
  std::uint64_t sequence_ = 0;
  std::vector<Pending> pending_;
  std::vector<Pending> due_;
};

}  // namespace vex
