/*
 * At the start of a frame, draws whichever dialogs are up and passes a pressed button back to the
 * service that asked. Drawing and reading the buttons happen in the same overlay call, so no
 * dialog state is kept here between frames. The overlay's colour and label style are shared by its
 * users, so they are set again after drawing.
 */
#include "engine/services/service_screens.hpp"

#include "engine/services/consent.hpp"
#include "engine/services/debug_overlay.hpp"
#include "engine/services/notification_permission.hpp"

namespace vex {
namespace {

// A dialog box in the middle of the screen with two answers; answers which one was pressed.
int DrawDialog(Vector2 screen, const char* title, const char* first, const char* second) {
  // On a 1000 by 500 screen the box is 500 by 200 at (250, 150), with buttons 200 wide at x 275
  // and 525.
  const Rect box(screen.x * 0.25f, screen.y * 0.3f, screen.x * 0.5f, screen.y * 0.4f);
  DebugOverlay::SetColor(Color(0.95f, 0.95f, 0.95f, 1));
  DebugOverlay::Box(box);
  DebugOverlay::SetColor(Color::Black());
  DebugOverlay::SetLabelStyle(20, true);
  DebugOverlay::Label(Rect(box.x, box.y + 24, box.width, 28), title);
  const float buttonWidth = box.width * 0.4f;
  const float buttonY = box.y + box.height - 64;
  int pressed = 0;
  if (DebugOverlay::Button(Rect(box.x + box.width * 0.05f, buttonY, buttonWidth, 44), first))
    pressed = 1;
  if (DebugOverlay::Button(Rect(box.x + box.width * 0.55f, buttonY, buttonWidth, 44), second))
    pressed = 2;
  DebugOverlay::SetColor(Color::White());
  return pressed;
}

}  // namespace

void ServiceScreens::Attach() {
  EngineSystems::Get<ServiceScreens>();
}

void ServiceScreens::OnFrameBegin() {
  const Vector2 screen = DebugOverlay::ScreenSize();
  const Color color = DebugOverlay::GetColor();
  if (ConsentForm::IsShowing()) {
    const int pressed =
        DrawDialog(screen, "May we use your data for ads?", "Consent", "Do not consent");
    // Zero means no button was pressed this frame, so the form stays up unanswered.
    if (pressed) ConsentForm::Answer(pressed == 1);
  }
  // Not an else: when both dialogs are up, this one is drawn second, at the same place.
  if (NotificationPermission::IsDialogShowing()) {
    const int pressed =
        DrawDialog(screen, "Allow Vex Road to send you notifications?", "Allow", "Don't allow");
    if (pressed)
      NotificationPermission::Answer(pressed == 1 ? PermissionAnswer::Granted
                                                  : PermissionAnswer::Denied);
  }
  DebugOverlay::SetColor(color);
  DebugOverlay::SetLabelStyle(14, false);
}

}  // namespace vex
