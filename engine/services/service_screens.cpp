#include "engine/services/service_screens.hpp"

#include <fmt/format.h>

#include "engine/services/ad_overlay.hpp"
#include "engine/services/consent.hpp"
#include "engine/services/debug_overlay.hpp"
#include "engine/services/notification_permission.hpp"

namespace vex {
namespace {

void DrawAd(const AdOverlay::View& ad, Vector2 screen) {
  DebugOverlay::SetColor(Color(0.1f, 0.1f, 0.1f, 0.95f));
  DebugOverlay::Box(Rect(0, 0, screen.x, screen.y));
  DebugOverlay::SetColor(Color::White());
  DebugOverlay::SetLabelStyle(32, true);
  DebugOverlay::Label(Rect(0, screen.y * 0.4f, screen.x, 40),
                      fmt::format("Test ad ({})", ad.format));
  DebugOverlay::SetLabelStyle(18, true);
  DebugOverlay::Label(Rect(0, screen.y * 0.4f + 48, screen.x, 24), ad.adUnitId);
  DebugOverlay::Bar(Rect(screen.x * 0.2f, screen.y * 0.6f, screen.x * 0.6f, 12),
                    ad.lengthSeconds > 0 ? ad.elapsedSeconds / ad.lengthSeconds : 1.f);
  // The close button first: it lies on the ad, and the first control under a press takes it.
  if (ad.closeButtonShown && DebugOverlay::Button(Rect(screen.x - 64, 16, 48, 48), "X")) {
    AdOverlay::PressClose();
  } else if (DebugOverlay::Button(Rect(0, 0, screen.x, screen.y * 0.3f), "")) {
    AdOverlay::PressAd();
  }
}

// A dialog box in the middle of the screen with two answers; answers which one was pressed.
int DrawDialog(Vector2 screen, const char* title, const char* first, const char* second) {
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
  if (const AdOverlay::View* ad = AdOverlay::Current()) DrawAd(*ad, screen);
  if (ConsentForm::IsShowing()) {
    const int pressed =
        DrawDialog(screen, "May we use your data for ads?", "Consent", "Do not consent");
    if (pressed) ConsentForm::Answer(pressed == 1);
  }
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
