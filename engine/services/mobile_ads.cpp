/*
 * Holds the ad service's process-wide switches and simulates its start-up with a timer on the
 * local ad server. Initialize returns at once, and its callback runs when the configured latency
 * has passed. The request configuration and the pause switch are plain stored values that work
 * before start-up completes.
 */
#include "engine/services/mobile_ads.hpp"

#include "engine/core/static_state.hpp"
#include "engine/services/local_ad_server.hpp"

namespace vex {
namespace {

struct AdsState {
  bool initialized = false;
  bool pausesApp = true;
  RequestConfiguration configuration;
};

AdsState& State() {
  static AdsState state;
  return state;
}

// A relaunch (StaticState::ResetAll) puts the service back as a fresh process has it.
const bool kResetRegistered = [] {
  StaticState::RegisterReset([] { State() = AdsState{}; });
  return true;
}();

}  // namespace

void MobileAds::Initialize(std::function<void(std::optional<InitializationStatus>)> completed) {
  LocalAdServer& server = LocalAdServer::Instance();
  const AdServerSettings& settings = server.Settings();
  // Copied now, because the callback runs later and the settings behind the reference may have
  // been replaced by then.
  const bool withoutStatus = settings.initWithoutStatus;
  // Whole milliseconds for the status report: 0.25 seconds gives 250.
  const int latency = static_cast<int>(settings.initLatencySeconds * 1000.f);
  server.After(
      settings.initLatencySeconds, [completed = std::move(completed), withoutStatus, latency]() {
        // This mode leaves IsInitialized false, since the flag is set only below.
        if (withoutStatus) {
          if (completed) completed(std::nullopt);
          return;
        }
        // Set before the callback, so a caller that asks IsInitialized from inside it gets true.
        State().initialized = true;
        InitializationStatus status;
        status.adapters["LocalAdServer"] = {AdapterState::Ready, "Local ad server", latency};
        status.adapters["LocalMediation"] = {AdapterState::Ready, "Local mediation adapter", 0};
        if (completed) completed(status);
      });
}

bool MobileAds::IsInitialized() {
  return State().initialized;
}

void MobileAds::SetRequestConfiguration(RequestConfiguration configuration) {
  State().configuration = std::move(configuration);
}

const RequestConfiguration& MobileAds::GetRequestConfiguration() {
  return State().configuration;
}

void MobileAds::SetPausesAppWhileFullScreen(bool pauses) {
  State().pausesApp = pauses;
}

bool MobileAds::PausesAppWhileFullScreen() {
  return State().pausesApp;
}

}  // namespace vex
