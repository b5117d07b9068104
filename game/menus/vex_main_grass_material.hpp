#pragma once

#include <memory>

#include "engine/core/behaviour.hpp"
#include "engine/render/material.hpp"

namespace vex {

// Gives the grass mesh on its object the material of the time of day: the day grass in the
// morning, the evening grass in the evening; at midnight the grass keeps its own material.
class VexMainGrassMaterial : public Behaviour {
 public:
  // Set in the scene.
  std::shared_ptr<Material> dayMat;
  std::shared_ptr<Material> eveningMat;

 protected:
  void Start() override;
};

}  // namespace vex
