#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace vex {

// The vocabulary of the ad network stand-in: what a load asks for, what comes back, and what
// an ad reports while it is shown.

// Targeting of one load. The game always sends an empty one.
struct AdRequest {
  std::vector<std::string> keywords;
};

// Process-wide request settings given before the network starts.
struct RequestConfiguration {
  std::vector<std::string> testDeviceIds;
};

// Which server answered a load.
struct ResponseInfo {
  std::string responseId;
  std::string adapterName;
  bool isTestAd = false;
};

// Why an ad could not be loaded or shown.
struct AdError {
  int code = 0;
  std::string message;
  std::string domain = "vex.ads";
};

// Codes of the local ad server.
enum AdErrorCode : int {
  kAdErrorInternal = 0,
  kAdErrorInvalidRequest = 1,
  kAdErrorNetwork = 2,
  kAdErrorNoFill = 3,
  kAdErrorAlreadyShown = 10,
  kAdErrorNotReady = 11,
  kAdErrorAnotherAdShowing = 12,
};

enum class AdValuePrecision { Unknown, Estimated, PublisherProvided, Precise };
const char* AdValuePrecisionName(AdValuePrecision precision);

// Revenue of one impression, in millionths of the currency unit.
struct AdValue {
  std::int64_t valueMicros = 0;
  std::string currencyCode;
  AdValuePrecision precision = AdValuePrecision::Unknown;
};

// What a rewarded ad pays when it was watched to the end.
struct Reward {
  std::string type;
  double amount = 0;
};

enum class AdapterState { NotReady, Ready };

struct AdapterStatus {
  AdapterState state = AdapterState::NotReady;
  std::string description;
  int latencyMilliseconds = 0;
};

// Handed to the initialisation callback: one entry per mediation adapter, by adapter name.
struct InitializationStatus {
  std::map<std::string, AdapterStatus> adapters;
};

// Banner sizes in density-independent units.
struct AdSize {
  static constexpr int kFullWidth = -1;  // "as wide as the screen" for adaptive banners

  enum class Kind { Standard, MediumRectangle, AnchoredAdaptive };

  Kind kind = Kind::Standard;
  int width = 320;
  int height = 50;

  static AdSize Banner() { return {Kind::Standard, 320, 50}; }
  static AdSize MediumRectangle() { return {Kind::MediumRectangle, 300, 250}; }
  // The adaptive banner for the current orientation at `width` (kFullWidth: the screen's).
  static AdSize AnchoredAdaptive(int width);
  bool operator==(const AdSize&) const = default;
};

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center, Custom };

}  // namespace vex
