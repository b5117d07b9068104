#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vex {

// A clip of an animation: its name and length. Animators keep time on clips; they do not pose
// bones (cockpit parts and needles are moved by code).
struct AnimationClip {
  std::string name;
  float length = 1.f;
  bool loop = true;
};

// A state of an animator's first layer, playing one clip.
struct AnimatorState {
  std::string name;
  AnimationClip clip;
};

// The states an animator can be in (the first one is where it starts) and the parameters it
// knows, with their default values.
class AnimatorController {
 public:
  enum class ParameterType { Float, Int, Bool, Trigger };
  struct Parameter {
    std::string name;
    ParameterType type = ParameterType::Float;
    float defaultValue = 0.f;
  };

  explicit AnimatorController(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  void AddState(AnimatorState state) { states_.push_back(std::move(state)); }
  void AddParameter(Parameter parameter) { parameters_.push_back(std::move(parameter)); }
  const std::vector<AnimatorState>& States() const { return states_; }
  const std::vector<Parameter>& Parameters() const { return parameters_; }
  // The clips of the states, in state order.
  std::vector<AnimationClip> AnimationClips() const;
  // The state whose name hash (Animator::StringToHash) is `hash`, or nullptr.
  const AnimatorState* FindState(int hash) const;

 private:
  std::string name_;
  std::vector<AnimatorState> states_;
  std::vector<Parameter> parameters_;
};

}  // namespace vex
