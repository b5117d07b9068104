#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vex {

enum class DebugGeography { Disabled, EEA, NotEEA };

struct ConsentDebugSettings {
  DebugGeography debugGeography = DebugGeography::Disabled;
  std::vector<std::string> testDeviceHashedIds;
};

struct ConsentRequestParameters {
  bool tagForUnderAgeOfConsent = false;
  ConsentDebugSettings debugSettings;
};

struct FormError {
  int code = 0;
  std::string message;
};

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

using ConsentCallback = std::function<void(std::optional<FormError>)>;

// The consent service stand-in. Its back end is `consent.json` in the data folder:
//   "region": "other" (default: no consent needed) | "eea" (a consent form is required)
//   "updateError", "formError": a message makes the update or the form fail with it (an update
//                 also fails while the network is not reachable)
//   "formAnswer": "consent" (default) | "refuse" — what the player picks, after
//                 "formSeconds" (1) — or "wait": the form stays up until Answer is called
//   "latencySeconds": how long an update takes (0.2)
// A debug geography in the request overrides the region. The player's answer is stored in the
// key-value store and holds for later launches (they start with the status Obtained). Callbacks
// come on the main thread, once each.
class ConsentInformation {
 public:
  static constexpr std::string_view kSettingsFileName = "consent.json";
  // Where the player's answer is kept: "consent" or "refuse".
  static constexpr std::string_view kStoredAnswerKey = "vex.services.consent.answer";

  static void Update(const ConsentRequestParameters& parameters, ConsentCallback completed);
  static ConsentStatus Status();
  // Ads may be requested: no consent is needed here, or the player has answered.
  static bool CanRequestAds();
  // Forgets the stored answer (a tester's reset).
  static void Reset();
};

class ConsentForm {
 public:
  // Shows the form when the last update found it required; `dismissed` runs when the player
  // has answered (or at once when no form was needed).
  static void LoadAndShowConsentFormIfRequired(ConsentCallback dismissed);
  static bool IsShowing();
  // The player's choice on the form on screen.
  static void Answer(bool consents);
};

}  // namespace vex
