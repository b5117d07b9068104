#pragma once

#include <functional>

#include "engine/anim/ease.hpp"
#include "engine/anim/tween.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"

namespace vex {

// The four curves the menu's moves choose from by number.
struct MoveEases {
  static constexpr Ease kA = Eases::kSteady;    // constant speed
  static constexpr Ease kB = Eases::kPop;       // past the goal and back: a pop-up arriving
  static constexpr Ease kC = Eases::kDrawBack;  // back a little, then away: a pop-up leaving
  static constexpr Ease kD = Eases::kSettle;    // fast, then slowing into place
};

// Moves a UI element to a position, in its parent's space (local) or the world's, in real time,
// so that panels move while the game is frozen. A new move first ends the element's running
// moves where they stand. Lengths under 0.03 s put the element there at once. One object carries
// one move at a time.
class PanelMoveTween {
 public:
  using Callback = std::function<void()>;

  static constexpr float kShortest = 0.03f;

  PanelMoveTween() = default;
  PanelMoveTween(const PanelMoveTween&) = delete;
  PanelMoveTween& operator=(const PanelMoveTween&) = delete;
  // Ends the move it carries without calling back: the callbacks may point at its owner.
  ~PanelMoveTween();

  // Ease -1 draws back, 1 pops, 2 is steady, any other number settles. A missing element does
  // nothing.
  void Start(GameObject* element, const Vector3& position, float duration, float delay,
             Callback onDone, Callback onStart, int ease, bool local);
  bool IsMoving() const { return moving_; }

  static Ease EaseOf(int ease);

 private:
  Tween tween_;
  bool moving_ = false;
  Callback onDone_;
};

}  // namespace vex
