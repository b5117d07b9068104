/*
 * Keeps a consent status and drives a simulated consent form from a settings file. Update works
 * out whether consent is required, LoadAndShowConsentFormIfRequired puts the form up only in the
 * Required status, and Answer stores the choice and moves the status to Obtained. The status lives
 * in a lazily created slot, while the answer lives in the key-value store and outlasts that slot.
 * Callbacks are run from ServiceTimers, so callers should expect their answer there and not as a
 * return value.
 */
#include "engine/services/consent.hpp"

#include <optional>

#include "engine/core/log.hpp"
#include "engine/core/static_state.hpp"
#include "engine/net/reachability.hpp"
#include "engine/services/service_screens.hpp"
#include "engine/services/service_timers.hpp"
#include "engine/services/settings_file.hpp"
#include "engine/storage/key_value_store.hpp"

namespace vex {
namespace {

constexpr std::string_view kStoredAnswerKey = ConsentInformation::kStoredAnswerKey;

bool HasStoredAnswer() {
  return KeyValueStore::Instance().HasKey(kStoredAnswerKey);
}

struct ConsentState {
  ConsentStatus status = ConsentStatus::Unknown;
  bool formShowing = false;
  ConsentCallback formDismissed;
};

std::optional<ConsentState>& Slot() {
  static std::optional<ConsentState> slot;
  return slot;
}

ConsentState& State() {
  // Like the real service, a launch after the player has answered starts from that answer, so
  // ads may be requested before the first update of the session has come back.
  std::optional<ConsentState>& slot = Slot();
  // The store is consulted only while the slot is being created. After a reset the next call
  // creates it again and so picks up an answer given before the relaunch.
  if (!slot) {
    slot.emplace();
    if (HasStoredAnswer()) slot->status = ConsentStatus::Obtained;
  }
  return *slot;
}

// A relaunch (StaticState::ResetAll) puts the service back as a fresh launch finds it.
const bool kResetRegistered = [] {
  StaticState::RegisterReset([] { Slot().reset(); });
  return true;
}();

// Routes even immediate answers through a zero-delay timer, so they take the same path as delayed
// ones. An empty callback is accepted and ignored.
void Deliver(ConsentCallback callback, std::optional<FormError> error) {
  ServiceTimers::After(0.f, [callback = std::move(callback), error]() {
    if (callback) callback(error);
  });
}

}  // namespace

void ConsentInformation::Update(const ConsentRequestParameters& parameters,
                                ConsentCallback completed) {
  const SettingsFile settings = SettingsFile::Read(kSettingsFileName);
  std::string error = settings.Text("updateError", "");
  // A configured updateError wins over the reachability message.
  if (error.empty() && !Reachability::IsReachable()) error = "The network is not reachable.";
  const std::string region = settings.Text("region", "other");
  if (region != "eea" && region != "other") {
    Log::Warning("Settings file {}: unknown region '{}'; no consent is needed", kSettingsFileName,
                 region);
  }
  bool required = region == "eea";
  // Runs after the region check so that the debug setting has the last word: region "other" with
  // EEA gives required = true, and "eea" with NotEEA gives false.
  if (parameters.debugSettings.debugGeography == DebugGeography::EEA) required = true;
  if (parameters.debugSettings.debugGeography == DebugGeography::NotEEA) required = false;
  const float latency =
      settings.Number("latencySeconds", 0.2f, 0.f, SettingsFile::kLongestWaitSeconds);
  ServiceTimers::After(latency, [completed = std::move(completed), error, required]() {
    // A failed update leaves the status as it was, so a player with an earlier stored answer can
    // still be shown ads while offline.
    if (!error.empty()) {
      if (completed) completed(FormError{1, error});
      return;
    }
    ConsentState& state = State();
    // The stored answer is looked up when the timer fires, not when Update was called, so an
    // answer given in between counts. The status is set before the callback, which may therefore
    // go straight on to show the form.
    state.status = !required           ? ConsentStatus::NotRequired
                   : HasStoredAnswer() ? ConsentStatus::Obtained
                                       : ConsentStatus::Required;
    if (completed) completed(std::nullopt);
  });
}

ConsentStatus ConsentInformation::Status() {
  return State().status;
}

bool ConsentInformation::CanRequestAds() {
  const ConsentStatus status = State().status;
  return status == ConsentStatus::NotRequired || status == ConsentStatus::Obtained;
}

void ConsentInformation::Reset() {
  // Both copies have to go: State() doesn't look at the key again once the slot exists, so
  // deleting the key alone would leave the status at Obtained.
  KeyValueStore::Instance().DeleteKey(kStoredAnswerKey);
  State().status = ConsentStatus::Unknown;
}

void ConsentForm::LoadAndShowConsentFormIfRequired(ConsentCallback dismissed) {
  ConsentState& state = State();
  // Unknown also ends here, so no form appears before an update has found one required. A call
  // made while a form is up gets its own callback without an error and leaves the first caller's
  // formDismissed in place.
  if (state.status != ConsentStatus::Required || state.formShowing) {
    Deliver(std::move(dismissed), std::nullopt);
    return;
  }
  const SettingsFile settings = SettingsFile::Read(ConsentInformation::kSettingsFileName);
  const std::string error = settings.Text("formError", "");
  if (!error.empty()) {
    Deliver(std::move(dismissed), FormError{2, error});
    return;
  }
  state.formShowing = true;
  ServiceScreens::Attach();
  state.formDismissed = std::move(dismissed);
  const std::string answer = settings.Text("formAnswer", "consent");
  // formShowing stays true and no timer is started, so the form remains until Answer is called.
  if (answer == "wait") return;
  if (answer != "consent" && answer != "refuse") {
    Log::Warning("Settings file {}: unknown formAnswer '{}'; the player consents",
                 ConsentInformation::kSettingsFileName, answer);
  }
  const bool consents = answer != "refuse";
  ServiceTimers::After(settings.Number("formSeconds", 1.0f, 0.f, SettingsFile::kLongestWaitSeconds),
                       [consents]() {
                         // By now the form may have been answered through a direct call. State()
                         // is fetched again instead of capturing the reference, which would dangle
                         // if a reset had destroyed the slot.
                         if (State().formShowing) ConsentForm::Answer(consents);
                       });
}

bool ConsentForm::IsShowing() {
  return State().formShowing;
}

void ConsentForm::Answer(bool consents) {
  ConsentState& state = State();
  // Makes a second answer harmless: it can neither overwrite the stored choice nor run the
  // callback again.
  if (!state.formShowing) return;
  state.formShowing = false;
  // Either answer is a decision: ads may be requested from now on (without personalisation
  // after a refusal, which the local ad server does not tell apart).
  KeyValueStore::Instance().SetString(kStoredAnswerKey, consents ? "consent" : "refuse");
  state.status = ConsentStatus::Obtained;
  Deliver(std::move(state.formDismissed), std::nullopt);
  // A moved-from std::function has an unspecified value, so it is emptied explicitly.
  state.formDismissed = nullptr;
}

}  // namespace vex
