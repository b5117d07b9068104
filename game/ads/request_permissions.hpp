#pragma once

#include <string>

#include "engine/core/behaviour.hpp"

namespace vex {

// Asks the player for the notification permission and reports the answer to analytics. While
// the system dialog is up no app-open ad may come when the game gets its focus back.
class RequestPermissions : public Behaviour {
 public:
  static constexpr const char* kEvent = "notification_permission";
  static constexpr const char* kParameter = "status";
  static constexpr const char* kGranted = "granted";
  static constexpr const char* kDenied = "denied";
  static constexpr const char* kDeniedForGood = "denied_dont_ask_again";

  std::string notificationPermission;

  void PermissionGranted(const std::string& permission);
  void PermissionDenied(const std::string& permission);
  void PermissionDeniedAndDontAskAgain(const std::string& permission);
  void LogPermissionEvent(const std::string& parameter, const std::string& status);

 protected:
  void Awake() override;
  void Start() override;

 private:
  Routine RequestPermissionsAndroid();
  Routine SetAppOpenBoolTrue();
};

}  // namespace vex
