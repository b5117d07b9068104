#pragma once

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/text_mesh.hpp"

namespace vex {

// Copies the speed the speedometer shows into the 3D text on its own object, every frame.
class SpeedTextMirror : public Behaviour {
 protected:
  void Start() override;
  void Update() override;

 private:
  Ref<TextMesh> text_;
  int shown_ = -1;
};

}  // namespace vex
