/*
 * Runs the consent step that comes before ads. It updates the consent information, and if ads
 * still may not be requested it has the service load and show its form where one is required. Each
 * outcome ends in the caller's callback, with an error text or with nothing.
 */
#include "game/ads/consent_requester.hpp"

#include "engine/core/log.hpp"
#include "engine/core/static_state.hpp"
#include "engine/services/consent.hpp"

namespace vex {
namespace {

const bool kResetRegistered = [] {
  StaticState::RegisterReset([] {
    ConsentRequester::instance = nullptr;
    ConsentRequester::ConsentFormShowing = false;
  });
  return true;
}();

std::optional<std::string> MessageOf(const std::optional<FormError>& error) {
  if (!error) return std::nullopt;
  return error->message;
}

}  // namespace

void ConsentRequester::Awake() {
  instance = this;
}

void ConsentRequester::OnDestroy() {
  if (instance == this) instance = nullptr;
}

bool ConsentRequester::CanRequestAds() {
  return ConsentInformation::CanRequestAds();
}

void ConsentRequester::RequestConsent(Callback callback) {
  Log::Info("Consent: requesting the consent information");
  ConsentFormShowing = false;
  ConsentRequestParameters parameters;
  parameters.tagForUnderAgeOfConsent = false;
  parameters.debugSettings.debugGeography = DebugGeography::Disabled;
  parameters.debugSettings.testDeviceHashedIds = {kTestDeviceId};
  // The callback is captured by copy, as the answer may come after RequestConsent has returned.
  ConsentInformation::Update(parameters, [callback](std::optional<FormError> error) {
    if (error) {
      ConsentFormShowing = false;
      callback(error->message);
      return;
    }
    // Consent is already settled, so no form is asked for.
    if (ConsentInformation::CanRequestAds()) {
      ConsentFormShowing = false;
      callback(std::nullopt);
      return;
    }
    // Raised before the form is requested and lowered before the callback, so the callback already
    // sees it cleared.
    ConsentFormShowing = true;
    ConsentForm::LoadAndShowConsentFormIfRequired([callback](std::optional<FormError> formError) {
      ConsentFormShowing = false;
      callback(MessageOf(formError));
    });
  });
}

}  // namespace vex
