#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/behaviour.hpp"

namespace vex {

// Asks the consent service whether ads may be requested and, when it says a form is required,
// shows that form before ads start.
class ConsentRequester : public Behaviour {
 public:
  static inline ConsentRequester* instance = nullptr;
  // The form has been asked for and is not dismissed yet; the launch screen waits meanwhile.
  static inline bool ConsentFormShowing = false;

  static constexpr const char* kTestDeviceId = "vex-test-device";

  using Callback = std::function<void(std::optional<std::string> error)>;

  static bool CanRequestAds();
  // The callback runs exactly once per request, on the main thread.
  static void RequestConsent(Callback callback);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace vex
