#pragma once

#include <array>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector3.hpp"

namespace vex {

class Animator;
class AnimatorController;

enum class AvatarIKGoal { LeftFoot, RightFoot, LeftHand, RightHand };
enum class AvatarIKHint { LeftKnee, RightKnee, LeftElbow, RightElbow };
enum class AnimatorUpdateMode { Normal, UnscaledTime };

// Where the first layer of an animator stands.
struct AnimatorStateInfo {
  int shortNameHash = 0;
  float normalizedTime = 0.f;  // loops counted: 1.5 is halfway through the second loop
  float length = 0.f;
  bool loop = true;
  bool IsName(std::string_view name) const;
};

// Components on an animator's object that pose limbs in its inverse-kinematics pass.
class AnimatorIkHandler {
 public:
  virtual ~AnimatorIkHandler() = default;
  virtual void OnAnimatorIK(Animator& animator, int layerIndex) = 0;
};

// The state of an animation: its controller, the state its first layer plays and how far, its
// parameters and speed. It keeps time on the scaled clock (or real time) once per frame, with
// the tweens; with the inverse-kinematics pass on, it then asks the components of its object
// for this frame's hand goals and elbow hints, which start each pass at weight 0.
class Animator final : public Behaviour {
 public:
  static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

  bool IsSingleInstance() const override { return true; }
  static int StringToHash(std::string_view name);

  const std::shared_ptr<AnimatorController>& Controller() const { return controller_; }
  // Starts the controller's first state with the controller's parameter defaults.
  void SetController(std::shared_ptr<AnimatorController> controller);

  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  AnimatorUpdateMode UpdateMode() const { return updateMode_; }
  void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }
  bool IkPass() const { return ikPass_; }
  void SetIkPass(bool on) { ikPass_ = on; }

  // Plays a state of the first layer by name or name hash, from a normalised time (kKeepTime
  // keeps the time when the state is already playing, else starts at 0). An unknown state logs
  // once and changes nothing.
  void Play(std::string_view stateName, int layer = 0, float normalizedTime = kKeepTime);
  void Play(int stateHash, int layer = 0, float normalizedTime = kKeepTime);
  // Holds the state where it is until the next Play.
  void Stop() { playing_ = false; }
  bool IsPlaying() const { return playing_ && hasState_; }
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;

  // Parameters by name; a name the controller does not know logs once and is ignored (reads
  // give 0 or false).
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  // A trigger stays set until reset.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool GetTrigger(std::string_view name) const;

  // Inverse kinematics, for the current pass.
  void SetIKPosition(AvatarIKGoal goal, const Vector3& position);
  void SetIKRotation(AvatarIKGoal goal, const Quaternion& rotation);
  void SetIKPositionWeight(AvatarIKGoal goal, float weight);
  void SetIKRotationWeight(AvatarIKGoal goal, float weight);
  void SetIKHintPosition(AvatarIKHint hint, const Vector3& position);
  void SetIKHintPositionWeight(AvatarIKHint hint, float weight);
  Vector3 GetIKPosition(AvatarIKGoal goal) const;
  Quaternion GetIKRotation(AvatarIKGoal goal) const;
  float GetIKPositionWeight(AvatarIKGoal goal) const;
  float GetIKRotationWeight(AvatarIKGoal goal) const;
  Vector3 GetIKHintPosition(AvatarIKHint hint) const;
  float GetIKHintPositionWeight(AvatarIKHint hint) const;

  // Moves the state on by one frame and runs the IK pass (the animation system calls it).
  void Advance(float scaledDelta, float unscaledDelta);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Goal {
    Vector3 position;
    Quaternion rotation;
    float positionWeight = 0.f;
    float rotationWeight = 0.f;
  };
  struct Hint {
    Vector3 position;
    float weight = 0.f;
  };
  float* Find(std::string_view name);
  const float* Find(std::string_view name) const;
  void ReportUnknown(std::string_view what, std::string_view name) const;
  void RunIkPass();

  std::shared_ptr<AnimatorController> controller_;
  float speed_ = 1.f;
  AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
  bool ikPass_ = false;
  bool playing_ = true;
  bool hasState_ = false;
  int stateHash_ = 0;
  float stateTime_ = 0.f;  // seconds into the state
  std::vector<std::pair<std::string, float>> parameters_;
  mutable std::vector<std::string> reported_;
  std::array<Goal, 4> goals_{};
  std::array<Hint, 4> hints_{};
};

}  // namespace vex
