/*
 * Answers permission requests from a stored answer if there is one, and otherwise from a simulated
 * dialog whose result is planned in a settings file. RequestUserPermission opens the dialog and
 * may start a timer; the timer or an outside call then reaches Answer, which stores the result,
 * closes the dialog and delivers it. Callbacks go through a service timer, so none runs inside the
 * call that caused it.
 */
#include "engine/services/notification_permission.hpp"

#include <optional>

#include "engine/core/log.hpp"
#include "engine/core/static_state.hpp"
#include "engine/services/app_interruption.hpp"
#include "engine/services/service_screens.hpp"
#include "engine/services/service_timers.hpp"
#include "engine/services/settings_file.hpp"
#include "engine/storage/key_value_store.hpp"

namespace vex {
namespace {

struct Dialog {
  std::string permission;
  PermissionCallbacks callbacks;
};

// Empty when no dialog is up; this one slot is what limits the service to a single dialog.
std::optional<Dialog>& Showing() {
  static std::optional<Dialog> dialog;
  return dialog;
}

const bool kResetRegistered = [] {
  // A reset drops an open dialog without running its callbacks and leaves the stored answers
  // alone.
  StaticState::RegisterReset([] { Showing().reset(); });
  return true;
}();

std::string StoredKey(std::string_view permission) {
  return "vex.services.permission." + std::string(permission);
}

std::string StoredAnswer(std::string_view permission) {
  return KeyValueStore::Instance().GetString(StoredKey(permission), "");
}

// The callback is copied into the timer, because the dialog that held it is gone by the time it
// runs. A callback the caller left empty is skipped.
void Call(const std::function<void(std::string)>& callback, std::string permission) {
  ServiceTimers::After(0.f, [callback, permission = std::move(permission)]() {
    if (callback) callback(permission);
  });
}

void Deliver(PermissionAnswer answer, const PermissionCallbacks& callbacks,
             std::string permission) {
  switch (answer) {
    case PermissionAnswer::Granted:
      Call(callbacks.granted, std::move(permission));
      break;
    case PermissionAnswer::Denied:
      Call(callbacks.denied, std::move(permission));
      break;
    case PermissionAnswer::DeniedAndDontAskAgain:
      Call(callbacks.deniedAndDontAskAgain, std::move(permission));
      break;
  }
}

}  // namespace

bool NotificationPermission::HasUserAuthorizedPermission(std::string_view permission) {
  // A "never_ask_again" answer, like a missing one, counts as not authorized.
  return StoredAnswer(permission) == "granted";
}

void NotificationPermission::RequestUserPermission(std::string permission,
                                                   PermissionCallbacks callbacks) {
  // Stored answers come before the open-dialog check, so a permission already granted is granted
  // again even while a dialog for another one is up.
  const std::string stored = StoredAnswer(permission);
  if (stored == "granted")
    return Deliver(PermissionAnswer::Granted, callbacks, std::move(permission));
  if (stored == "never_ask_again") {
    return Deliver(PermissionAnswer::DeniedAndDontAskAgain, callbacks, std::move(permission));
  }
  if (Showing()) {
    // One dialog at a time: a second request while one is up is denied, as the system does.
    return Deliver(PermissionAnswer::Denied, callbacks, std::move(permission));
  }
  const SettingsFile settings = SettingsFile::Read(kSettingsFileName);
  const std::string answer = settings.Text("answer", "granted");
  Showing() = Dialog{permission, std::move(callbacks)};
  AppInterruption::Begin();
  ServiceScreens::Attach();
  // No timer is started here, so the dialog stays until Answer is called.
  if (answer == "wait") return;
  PermissionAnswer planned = PermissionAnswer::Granted;
  if (answer == "denied") {
    planned = PermissionAnswer::Denied;
  } else if (answer == "never_ask_again") {
    planned = PermissionAnswer::DeniedAndDontAskAgain;
  } else if (answer != "granted") {
    Log::Warning("Settings file {}: unknown answer '{}'; the permission is granted",
                 kSettingsFileName, answer);
  }
  ServiceTimers::After(
      settings.Number("answerSeconds", 1.0f, 0.f, SettingsFile::kLongestWaitSeconds), [planned]() {
        if (Showing()) Answer(planned);
      });
}

bool NotificationPermission::IsDialogShowing() {
  return Showing().has_value();
}

void NotificationPermission::Answer(PermissionAnswer answer) {
  if (!Showing()) return;
  // The dialog is taken out and its slot cleared first, so a second Answer finds nothing and the
  // interruption is ended once for each dialog.
  Dialog dialog = std::move(*Showing());
  Showing().reset();
  if (answer == PermissionAnswer::Granted) {
    KeyValueStore::Instance().SetString(StoredKey(dialog.permission), "granted");
  } else if (answer == PermissionAnswer::DeniedAndDontAskAgain) {
    // A plain denial stores nothing, so the next request shows the dialog again.
    KeyValueStore::Instance().SetString(StoredKey(dialog.permission), "never_ask_again");
  }
  AppInterruption::End();
  // Deliver only schedules the callback, so it runs after the interruption has ended and the slot
  // is free.
  Deliver(answer, dialog.callbacks, std::move(dialog.permission));
}

}  // namespace vex
