/*
 * Swings two shader bends between zero and a table of targets. Each update advances one progress
 * value shared by both bends, interpolates each from its start to its target and sends the result
 * to the shader. A bend that has arrived picks its next target: zero after a bend, the next table
 * entry after zero.
 */
#include "game/race/run/world_bend_animator.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/static_state.hpp"
#include "engine/core/text_table.hpp"
#include "engine/render/shader.hpp"
#include "engine/time/time.hpp"
#include "game/race/common/race_texts.hpp"
#include "game/race/run/core_manager.hpp"

namespace vex {
namespace {

constexpr float kHorizontalTargets[] = {3.f, -3.f};
constexpr float kVerticalTargets[] = {0.002f, 0.f, -0.04f};

}  // namespace

bool& WorldBendAnimator::RunHalted() {
  static bool halted = true;
  return halted;
}

namespace {

const bool kResetRegistered = [] {
  StaticState::RegisterReset([] { WorldBendAnimator::RunHalted() = true; });
  return true;
}();

}  // namespace

void WorldBendAnimator::Start() {
  horizontalIndex_ = 0;
  if (attachedObject) {
    CoreManager* run = CoreManager::Find();
    if (GameObject* car = run ? run->CarObject() : nullptr) {
      attachedObject->SetParent(&car->GetTransform(), true);
    }
  }
  RunHalted() = false;
}

void WorldBendAnimator::Update() {
  if (RunHalted()) return;
  progress_ = std::clamp(progress_ + Time::DeltaTime() * speed, 0.f, 1.f);
  const float h = horizontalStart_ + progress_ * (horizontalTarget_ - horizontalStart_);
  const float v = verticalStart_ + progress_ * (verticalTarget_ - verticalStart_);
  // The exact comparison works because one end of each leg is zero, so at progress 1 the sum lands
  // on the target without rounding.
  if (h != horizontalTarget_) {
    horizontal_ = h;
    Shader::SetGlobalFloat(Texts::Get(RaceTexts::kBendHorizontal), h);
  } else {
    // Restarts the leg for both bends; v was computed above, so the vertical bend still sees its
    // own arrival in this update.
    progress_ = 0.f;
    horizontalStart_ = h;
    if (h != 0.f) {
      horizontalTarget_ = 0.f;
    } else {
      horizontalTarget_ = kHorizontalTargets[horizontalIndex_];
      horizontalIndex_ = (horizontalIndex_ + 1) % 2;
    }
  }
  if (v != verticalTarget_) {
    vertical_ = v;
    Shader::SetGlobalFloat(Texts::Get(RaceTexts::kBendVertical), v);
  } else {
    verticalStart_ = v;
    if (v != 0.f) {
      verticalTarget_ = 0.f;
    } else {
      // The table's 0 entry counts as reached on the next update, so -0.04 follows it at once.
      verticalTarget_ = kVerticalTargets[verticalIndex_];
      verticalIndex_ = (verticalIndex_ + 1) % 3;
    }
  }
}

void WorldBendAnimator::OnDestroy() {
  Shader::SetGlobalFloat(Texts::Get(RaceTexts::kBendHorizontal), 0.f);
  Shader::SetGlobalFloat(Texts::Get(RaceTexts::kBendVertical), 0.f);
}

}  // namespace vex
