#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vex {

enum class PermissionAnswer { Granted, Denied, DeniedAndDontAskAgain };

struct PermissionCallbacks {
  std::function<void(std::string permission)> granted;
  std::function<void(std::string permission)> denied;
  std::function<void(std::string permission)> deniedAndDontAskAgain;
};

// The runtime-permission stand-in. The player's answer comes from `permissions.json` in the
// data folder ("answer": "granted" (default) | "denied" | "never_ask_again" | "wait", the last
// leaving the dialog up until Answer is called; "answerSeconds": 1) or from a test. A grant and
// a "never ask again" are stored and hold for later launches: a request then answers at once,
// without a dialog. While the dialog is up the game is interrupted as on a phone.
class NotificationPermission {
 public:
  static constexpr std::string_view kSettingsFileName = "permissions.json";
  static constexpr std::string_view kPostNotifications = "android.permission.POST_NOTIFICATIONS";

  static bool HasUserAuthorizedPermission(std::string_view permission);
  // Exactly one callback runs, on the main thread, in a later frame.
  static void RequestUserPermission(std::string permission, PermissionCallbacks callbacks);
  static bool IsDialogShowing();
  // The player's press on the dialog on screen.
  static void Answer(PermissionAnswer answer);
};

}  // namespace vex
