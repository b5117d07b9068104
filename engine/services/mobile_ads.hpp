#pragma once

#include <functional>
#include <optional>

#include "engine/services/ad_types.hpp"

namespace vex {

// The ad network stand-in's process-wide entry: start-up and request settings. Loads do not
// wait for start-up, as with a real network.
class MobileAds {
 public:
  // The answer comes on the main thread after the server's start-up latency: the status of
  // every mediation adapter, or none when the server is set to start without one.
  static void Initialize(std::function<void(std::optional<InitializationStatus>)> completed);
  static bool IsInitialized();

  static void SetRequestConfiguration(RequestConfiguration configuration);
  static const RequestConfiguration& GetRequestConfiguration();

  // Whether the game is told of a pause and a focus loss while a full-screen ad is up (on by
  // default: a phone does that).
  static void SetPausesAppWhileFullScreen(bool pauses);
  static bool PausesAppWhileFullScreen();
};

}  // namespace vex
