#pragma once

#include <string>

#include "engine/core/ref.hpp"

namespace vex {

// The sky of the driving scene, which can darken the sun while the car drives through a tunnel.
class RunSky {
 public:
  virtual ~RunSky() = default;
  static RunSky*& Hub();
  // Dark or back to normal; `evening` tells the sky which light it is dimming.
  virtual void RequestDark(bool dark, bool evening) = 0;
};

// The ads and analytics hub of the game, when one is running (callers do nothing otherwise).
class RunAds {
 public:
  virtual ~RunAds() = default;
  static RunAds*& Hub();

  virtual void ShowBanner(const std::string& placement) = 0;
  virtual void HideMediumRectangle() = 0;
  virtual void LevelStart(const std::string& mode, const std::string& level,
                          const std::string& car) = 0;
  virtual void LogEarnCurrency(const std::string& currency, int amount, const std::string& itemType,
                               const std::string& item) = 0;
  virtual void SetAppOpenAdsAllowed(bool allowed) = 0;
};

}  // namespace vex
