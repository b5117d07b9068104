#pragma once

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"
#include "game/garage/workshop_links.hpp"

namespace vex {

class VEXCamTouchControl;
class VEXCamTouchPostion;

// Moves the garage's camera rig to the viewpoint of each garage view: the rig's world rotation
// and position and the showroom zoom, animated together. The player can still orbit afterwards.
class GarageCamAnims : public Behaviour, public WorkshopCamera {
 public:
  // Registers the handlers the scenes' controls bind by name.
  static void RegisterHandlers();
  static constexpr float kMoveSeconds = 0.4f;
  static constexpr float kUpgradeZoomSeconds = 0.6f;
  static constexpr float kZoomTurnSeconds = 0.1f;
  static constexpr float kBannerRigHeight = -0.5f;
  static constexpr float kRigHeight = -0.2f;

  Ref<VEXCamTouchControl> cameraTouchMovementControl;  // its object is the rig
  Ref<VEXCamTouchPostion> cameraMovement;

  void GarageAnim() override;
  void UpgradeAnim();
  void ColorAnim();
  void RimsAnim();
  void CustomizeAnim();
  void RideHeight();
  void Frontcamber();
  void RearCamber();

  const Vector3& RememberedAngles() const { return rememberedAngles_; }

 private:
  void Zoom(float to, float seconds);
  void TurnRig(const Vector3& angles);
  void MoveRig(const Vector3& position);
  // Levels the zoom object again: tiny angles made from its world rotation's y and z parts.
  void ResetZoomTurn();

  Vector3 rememberedAngles_ = Vector3::Zero();
};

}  // namespace vex
