/*
 * Decides the outcome of each ad load and hands it back through a service timer, so the caller has
 * returned before its answer runs. The settings are loaded on first use, and replacing them
 * reseeds the generator that draws the fills. The frame hook only advances the overlay.
 */
#include "engine/services/local_ad_server.hpp"

#include "engine/net/reachability.hpp"
#include "engine/services/ad_overlay.hpp"
#include "engine/services/service_timers.hpp"
#include "engine/time/time.hpp"

namespace vex {

LocalAdServer& LocalAdServer::Instance() {
  return EngineSystems::Get<LocalAdServer>();
}

void LocalAdServer::EnsureSettings() {
  if (!loaded_) Reload();
}

const AdServerSettings& LocalAdServer::Settings() {
  EnsureSettings();
  return settings_;
}

void LocalAdServer::SetSettings(AdServerSettings settings) {
  settings_ = std::move(settings);
  // Reseeding restarts the draws, so the same seed and the same series of loads give the same
  // fills.
  random_.seed(settings_.seed);
  loaded_ = true;
}

void LocalAdServer::Reload() {
  SetSettings(AdServerSettings::Load());
}

void LocalAdServer::After(float seconds, std::function<void()> action) {
  ServiceTimers::After(seconds, std::move(action));
}

void LocalAdServer::AnswerLoad(const std::string& adUnitId, LoadAnswer answer) {
  // The id is taken before the outcome is known, so failed loads use up numbers too.
  ResponseInfo info{NextResponseId(), "LocalAdServer", true};
  std::optional<AdError> error;
  if (adUnitId.empty()) {
    error = AdError{kAdErrorInvalidRequest, "The ad unit id is empty."};
  } else if (!Reachability::IsReachable()) {
    error = AdError{kAdErrorNetwork, "The network is not reachable."};
  } else if (!DecideFill()) {
    // The fill is decided last, so refused requests do not consume a draw.
    error = AdError{kAdErrorNoFill, "No fill."};
  }
  const float latency = error && error->code != kAdErrorNoFill ? 0.f : Settings().LoadLatency();
  After(latency, [answer = std::move(answer), error, info]() { answer(error, info); });
}

bool LocalAdServer::DecideFill() {
  EnsureSettings();
  if (settings_.mode == AdServerSettings::Mode::NoFill) return false;
  if (settings_.fillRate >= 1.0) return true;
  // A rate of 0.25 fills on a draw of 0.1 and not on 0.6.
  return std::uniform_real_distribution<double>(0.0, 1.0)(random_) < settings_.fillRate;
}

std::string LocalAdServer::NextResponseId() {
  return "local-" + std::to_string(++responses_);
}

void LocalAdServer::OnFrameBegin() {
  AdOverlay::Tick(Time::UnscaledDeltaTime());
}

}  // namespace vex
