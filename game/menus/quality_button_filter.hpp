#pragma once

#include <array>

#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

namespace vex {

// Shows only the graphics quality buttons that suit the device's memory. The six buttons come
// in three sets of three: one for phones of at most 4000 MB, one for those under 6101 MB and
// one for the rest.
class QualityButtonFilter : public Behaviour {
 public:
  static constexpr int kButtons = 6;
  static constexpr int kLowMemoryUpTo = 4000;
  static constexpr int kHighMemoryFrom = 6101;

  // Set in the scene: the buttons B1 to B6 and a panel hidden when the filter starts.
  std::array<Ref<GameObject>, kButtons> buttons;
  Ref<GameObject> extraPanel;

  // Which of B1 to B6 a device of `memoryMegabytes` shows.
  static std::array<bool, kButtons> ShownButtons(int memoryMegabytes);

 protected:
  void Start() override;
};

}  // namespace vex
