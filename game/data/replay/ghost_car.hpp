#pragma once

#include <memory>
#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine_handle.hpp"
#include "engine/core/transform.hpp"
#include "engine/math/color.hpp"
#include "engine/render/renderer.hpp"
#include "game/data/replay/replay_player.hpp"

namespace vex {

class Material;
class Routine;
struct ReplayRecording;

enum class GhostMode { GHOST = 0, REPLAY = 1 };

// Shows a car that a ReplayPlayer on the same object moves. A GHOST is see-through and fades in
// toward the ghost colour as the player's car draws away from it (invisible while the player's
// car sits right on it); a REPLAY copy only switches its renderers. Hidden until playback starts.
class GhostCar : public Behaviour {
 public:
  void InitGhost();
  void PlayGhost(bool fromStart, std::shared_ptr<ReplayRecording> recording);
  void SetRecording(std::shared_ptr<ReplayRecording> recording);
  void JumpToSample(int index);
  void SetGhostVisible(bool on);
  void SetGhostAlpha(float alpha);
  bool Visible() const { return visible_; }
  bool FadeLoopRunning() const { return fadeLoopRunning_; }
  const std::shared_ptr<Material>& GhostMaterial() const { return ghostMaterial_; }

  GhostMode mode = GhostMode::GHOST;
  Color ghostColour{1.0f, 1.0f, 1.0f, 0.5f};
  // The player's car the ghost fades against (GHOST mode).
  Ref<Transform> playerCar;
  Event<> finished;

 protected:
  void Start() override;

 private:
  Routine FadeLoop();
  void FadeStep(float& pause);

  std::vector<Ref<Renderer>> renderers_;
  std::shared_ptr<Material> ghostMaterial_;
  Ref<ReplayPlayer> player_;
  float wait_ = 0.05f;
  bool fadeLoopRunning_ = false;
  bool visible_ = false;
  bool initialised_ = false;
  RoutineHandle fadeLoop_;
};

}  // namespace vex
