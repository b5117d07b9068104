#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"

namespace vex {

class CarLighting;
class CockpitAnimator;
class GameObject;
class PlayerCar;
class ViewObjectSets;

// The parts of the player car that change with the camera's view: the interior, outside, hood
// and showroom sets, the lighting for each, the animated cockpit, and the mirrors, which show
// only from inside and only while the settings allow them.
class PlayerCarViewParts {
 public:
  explicit PlayerCarViewParts(PlayerCar& car) : car_(car) {}

  void Wake(GameObject& car);
  void Apply(int presentation);
  void Stop();
  CockpitAnimator* Cockpit() const { return cockpit_.Get(); }

  std::vector<std::shared_ptr<Material>> mirrorMaterials;
  Ref<GameObject> mirrorObject;
  Ref<Camera> mirrorCamera;
  // Shared by every car of the process: the first mirror close waits longer.
  static inline float mirrorDelay = 1.5f;

 private:
  void RequestMirrors(bool wanted);
  void UpdateMirrors();
  void CloseMirrorsLater();
  bool MirrorsComplete() const;

  PlayerCar& car_;
  Ref<CockpitAnimator> cockpit_;
  Ref<CarLighting> lighting_;
  Ref<ViewObjectSets> viewSets_;
  bool mirrorsWanted_ = false;
  ListenerId mirrorListener_;
  bool mirrorSubscribed_ = false;
};

}  // namespace vex
