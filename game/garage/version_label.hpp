#pragma once

#include "engine/core/behaviour.hpp"
#include "engine/core/ref.hpp"

namespace vex {

class Text;

// Writes the game's version into a label when it starts.
class VersionLabel : public Behaviour {
 public:
  Ref<Text> label;

 protected:
  void Start() override;
};

}  // namespace vex
