/*
 * Shortly after the scene starts, asks for the notification permission if it is missing, then logs
 * the answer and lets app-open ads back in. The three answers run through one path: callback,
 * LogPermissionEvent, then the delayed reset of the shared AppOpenAllowed flag.
 */
#include "game/ads/request_permissions.hpp"

#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"
#include "engine/services/analytics.hpp"
#include "engine/services/notification_permission.hpp"
#include "game/ads/ad_and_analytics_manager.hpp"

namespace vex {
namespace {

constexpr float kRequestDelaySeconds = 1.f;
constexpr float kAppOpenAgainSeconds = 1.f;

}  // namespace

void RequestPermissions::Awake() {
  notificationPermission = std::string(NotificationPermission::kPostNotifications);
}

void RequestPermissions::Start() {
  StartRoutine(RequestPermissionsAndroid());
}

Routine RequestPermissions::RequestPermissionsAndroid() {
  co_await WaitRealSeconds{kRequestDelaySeconds};
  // Leaving here keeps the flag untouched: with no dialog there is no answer that would turn it
  // back on.
  if (NotificationPermission::HasUserAuthorizedPermission(notificationPermission)) co_return;
  AdAndAnalyticsManager::AppOpenAllowed = false;
  // The answer can arrive after this object is gone, so the callbacks hold a Ref and check it
  // instead of capturing this.
  Ref<RequestPermissions> self(this);
  PermissionCallbacks callbacks;
  callbacks.granted = [self](std::string permission) {
    if (RequestPermissions* request = self.Get()) request->PermissionGranted(permission);
  };
  callbacks.denied = [self](std::string permission) {
    if (RequestPermissions* request = self.Get()) request->PermissionDenied(permission);
  };
  callbacks.deniedAndDontAskAgain = [self](std::string permission) {
    if (RequestPermissions* request = self.Get()) {
      request->PermissionDeniedAndDontAskAgain(permission);
    }
  };
  NotificationPermission::RequestUserPermission(notificationPermission, std::move(callbacks));
}

void RequestPermissions::PermissionGranted(const std::string& /*permission*/) {
  LogPermissionEvent(kParameter, kGranted);
}

void RequestPermissions::PermissionDenied(const std::string& /*permission*/) {
  LogPermissionEvent(kParameter, kDenied);
}

void RequestPermissions::PermissionDeniedAndDontAskAgain(const std::string& /*permission*/) {
  LogPermissionEvent(kParameter, kDeniedForGood);
}

void RequestPermissions::LogPermissionEvent(const std::string& parameter,
                                            const std::string& status) {
  // Sent straight to the service: the answer matters even before analytics is ready.
  Analytics::LogEvent(kEvent, {{parameter, status}});
  // Started here because each of the three answers passes through this method.
  StartRoutine(SetAppOpenBoolTrue());
}

Routine RequestPermissions::SetAppOpenBoolTrue() {
  // The flag returns a second after the answer, so the focus regained as the dialog closes still
  // finds it false.
  co_await WaitSeconds{kAppOpenAgainSeconds};
  AdAndAnalyticsManager::AppOpenAllowed = true;
}

}  // namespace vex
