#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ease.hpp"
#include "engine/anim/tween.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/animation_curve.hpp"
#include "engine/math/vector4.hpp"

namespace vex {

// The property a tween writes; the target's type follows from it.
enum class TweenProperty : std::uint8_t {
  AnchorPos,
  AnchorPosX,
  AnchorPosY,  // RectTransform
  LocalPosition,
  LocalPositionX,
  LocalPositionY,
  LocalPositionZ,  // Transform
  Position,
  PositionX,
  PositionY,
  PositionZ,  // Transform, world
  LocalEuler,
  WorldEuler,  // Transform
  LocalScale,
  PunchScale,        // Transform
  GraphicAlpha,      // Graphic
  CanvasGroupAlpha,  // CanvasGroup
  ImageFill,         // Image
  ScrollHorizontal,
  ScrollVertical,  // ScrollRect
  Value,           // getter / setter
  Sequence
};

// One tween of the pool. Slots are reused: a handle names a slot and the generation it was
// made in, so a handle to a finished tween never reaches the tween that reuses its slot.
struct TweenSlot {
  struct Item {
    float at = 0.f;
    int child = -1;  // slot of a nested tween, or -1 for a callback
    std::uint32_t childGeneration = 0;
    std::function<void()> callback;
  };

  std::uint32_t generation = 0;
  bool alive = false;
  TweenProperty property = TweenProperty::Value;
  Ref<Object> target;
  bool hasTarget = false;

  Vector4 from;
  Vector4 to;
  Vector4 base;  // punch: the value the punch swings about
  bool fromGiven = false;
  bool euler360 = false;  // rotation that may pass 360 degrees

  float duration = 0.f;
  float delay = 0.f;
  float delayLeft = 0.f;
  float elapsed = 0.f;  // over all loops
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  int loopsReported = 0;
  Ease ease = Eases::kDefault;
  float overshoot = Eases::kDefaultOvershoot;
  std::shared_ptr<const AnimationCurve> curve;
  int vibrato = 10;
  float elasticity = 1.f;

  bool realtime = false;
  bool autoKill = true;
  bool started = false;
  bool playing = true;
  bool backwards = false;
  bool complete = false;

  std::string id;
  std::function<void()> onStart;
  std::function<void()> onUpdate;
  std::function<void()> onStepComplete;
  std::function<void()> onComplete;
  std::function<float()> getter;
  std::function<void(float)> setter;

  int parent = -1;  // the sequence that runs this tween
  std::vector<Item> items;
  float lastAppendAt = 0.f;
  float cursor = -1.f;  // sequence time reached in the current loop (-1: before its start)

  TweenKind Kind() const;
  // The tween was made for a target that has since been destroyed.
  bool TargetGone() const { return hasTarget && !target; }
  // Seconds of all loops, -1 when endless; delay not counted.
  float FullDuration() const;
};

}  // namespace vex
