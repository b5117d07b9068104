#include "engine/services/local_ad_server.hpp"

#include <algorithm>

#include "engine/services/ad_overlay.hpp"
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
  random_.seed(settings_.seed);
  loaded_ = true;
}

void LocalAdServer::Reload() {
  SetSettings(AdServerSettings::Load());
}

void LocalAdServer::After(float seconds, std::function<void()> action) {
  pending_.push_back(
      {Time::UnscaledTimeAsDouble() + std::max(seconds, 0.f), ++sequence_, std::move(action)});
}

bool LocalAdServer::DecideFill() {
  EnsureSettings();
  if (settings_.mode == AdServerSettings::Mode::NoFill) return false;
  return std::uniform_real_distribution<double>(0.0, 1.0)(random_) < settings_.fillRate ||
         settings_.fillRate >= 1.0;
}

std::string LocalAdServer::NextResponseId() {
  return "local-" + std::to_string(++sequence_);
}

void LocalAdServer::OnFrameBegin() {
  const double now = Time::UnscaledTimeAsDouble();
  // Answers that come due run in the order they were asked for; what they schedule waits.
  auto notDue = std::partition(pending_.begin(), pending_.end(),
                               [now](const Pending& p) { return p.due > now; });
  due_.assign(std::make_move_iterator(notDue), std::make_move_iterator(pending_.end()));
  pending_.erase(notDue, pending_.end());
  std::sort(due_.begin(), due_.end(), [](const Pending& a, const Pending& b) {
    return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
  });
  for (Pending& entry : due_) entry.action();
  due_.clear();
  AdOverlay::Tick(Time::UnscaledDeltaTime());
}

}  // namespace vex
