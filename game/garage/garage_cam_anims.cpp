/*
 * Animates the garage camera from one view to the next by starting separate tweens for the zoom,
 * the rig's rotation and the rig's position. The view methods are bound to scene controls by name
 * and pass fixed targets to the private helpers, which skip their part when its object is gone.
 * The one state carried between views is the rig's angles, stored on entering the rims view and
 * reused by the garage and customize views.
 */
#include "game/garage/garage_cam_anims.hpp"

#include "engine/anim/tweens.hpp"
#include "engine/core/handler_registry.hpp"
#include "engine/core/transform.hpp"
#include "game/ads/ad_and_analytics_manager.hpp"
#include "game/ads/ad_settings.hpp"
#include "game/driving_ui/showroom_camera.hpp"

namespace vex {
namespace {

// The upgrade view sits lower while an adaptive banner covers the garage's bottom edge.
bool GarageBannerShown() {
  // All three must hold: a manager exists, it has an adaptive banner, and the garage placement is
  // switched on.
  AdAndAnalyticsManager* hub = AdAndAnalyticsManager::Instance;
  return hub && hub->HasBanner(BannerSize::Adaptive) &&
         hub->IsPlacementEnabled(AdKeys::Banner(BannerPlacement::BannerGarage));
}

}  // namespace

void GarageCamAnims::Zoom(float to, float seconds) {
  VEXCamTouchPostion* zoom = cameraMovement.Get();
  if (!zoom) return;
  // The getter reads the live zoom, so the move starts from wherever the player left it rather
  // than from the previous view's target.
  Tweens::To([zoom] { return zoom->zoom; }, [zoom](float value) { zoom->zoom = value; }, to,
             seconds, zoom);
}

void GarageCamAnims::TurnRig(const Vector3& angles) {
  if (VEXCamTouchControl* rig = cameraTouchMovementControl.Get()) {
    Tweens::Rotate(rig->GetTransform(), angles, kMoveSeconds);
  }
}

void GarageCamAnims::MoveRig(const Vector3& position) {
  if (VEXCamTouchControl* rig = cameraTouchMovementControl.Get()) {
    Tweens::Move(rig->GetTransform(), position, kMoveSeconds);
  }
}

void GarageCamAnims::ResetZoomTurn() {
  VEXCamTouchPostion* zoom = cameraMovement.Get();
  if (!zoom) return;
  // These are quaternion parts, not degrees, so they stay within -1..1 and the turn ends within
  // one degree of level. A world yaw of 90 degrees gives y of about 0.71, which is then used as
  // 0.71 degrees.
  const Quaternion rotation = zoom->GetTransform().GetRotation();
  Tweens::LocalRotate(zoom->GetTransform(), {0, rotation.y, rotation.z}, kZoomTurnSeconds);
}

void GarageCamAnims::GarageAnim() {
  Zoom(50, kMoveSeconds);
  // The remembered z is 0 until the rims view has been opened once.
  TurnRig({0, 150, rememberedAngles_.z});
  MoveRig({-0.68f, kRigHeight, -1.11f});
  ResetZoomTurn();
}

void GarageCamAnims::UpgradeAnim() {
  Zoom(35, kUpgradeZoomSeconds);
  if (VEXCamTouchControl* rig = cameraTouchMovementControl.Get()) {
    // Height is set at once, without a tween, and the rig's rotation is left as the last view had
    // it. With the banner up the rig sits at -0.5 instead of -0.2.
    rig->GetTransform().SetPosition(
        {-0.68f, GarageBannerShown() ? kBannerRigHeight : kRigHeight, -1.11f});
  }
}

void GarageCamAnims::ColorAnim() {
  Zoom(40, kMoveSeconds);
  TurnRig({0, 160, 0});
  MoveRig({-0.8f, kRigHeight, -0.7f});
}

void GarageCamAnims::RimsAnim() {
  if (VEXCamTouchControl* rig = cameraTouchMovementControl.Get()) {
    // Read before TurnRig starts, so these are the angles the player had on entering, not those of
    // the rims view.
    rememberedAngles_ = rig->GetTransform().GetEulerAngles();
  }
  Zoom(35, kMoveSeconds);
  TurnRig({0, 140, 0});
  MoveRig({0, 0.2f, -2});
  ResetZoomTurn();
}

void GarageCamAnims::CustomizeAnim() {
  Zoom(40, kMoveSeconds);
  TurnRig({rememberedAngles_.x, 125, rememberedAngles_.z});
  MoveRig({-1, 0.2f, -1.8f});
}

void GarageCamAnims::RideHeight() {
  Zoom(30, kMoveSeconds);
  TurnRig({4, 147.5f, 0});
  MoveRig({-1, kRigHeight, -1.8f});
}

void GarageCamAnims::Frontcamber() {
  // Neither camber view sets a zoom, so the previous one stays: 30 when coming from RideHeight.
  TurnRig({4, -178, 0});
  MoveRig({-1.35f, kRigHeight, -1.8f});
}

void GarageCamAnims::RearCamber() {
  TurnRig({4, 0, 0});
  MoveRig({-0.8f, kRigHeight, -1.8f});
}

void GarageCamAnims::RegisterHandlers() {
  using C = GarageCamAnims;
  // RegisterBrowser in garage_handlers.cpp registers the same eight names, so a renamed or added
  // view has to be changed in both places.
  const char* kCamera = "GarageCamAnims";
  HandlerRegistry::Register<C>(kCamera, "GarageAnim", &C::GarageAnim);
  HandlerRegistry::Register<C>(kCamera, "UpgradeAnim", &C::UpgradeAnim);
  HandlerRegistry::Register<C>(kCamera, "ColorAnim", &C::ColorAnim);
  HandlerRegistry::Register<C>(kCamera, "RimsAnim", &C::RimsAnim);
  HandlerRegistry::Register<C>(kCamera, "CustomizeAnim", &C::CustomizeAnim);
  HandlerRegistry::Register<C>(kCamera, "RideHeight", &C::RideHeight);
  HandlerRegistry::Register<C>(kCamera, "Frontcamber", &C::Frontcamber);
  HandlerRegistry::Register<C>(kCamera, "RearCamber", &C::RearCamber);
}

}  // namespace vex
