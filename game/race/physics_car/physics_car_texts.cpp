#include "game/race/physics_car/physics_car_texts.hpp"

#include <utility>

#include "engine/core/text_table.hpp"

namespace vex {

void RegisterPhysicsCarTexts() {
  using namespace PhysicsCarTexts;
  static constexpr std::pair<std::string_view, std::string_view> kEntries[] = {
      {kEmissionProperty, "_EmissionStrength"},
      {kRecordingHeader1, "distance"},
      {kRecordingHeader2, "interval"},
      {kRecordingHeader3, "reserved"},
  };
  for (const auto& [key, text] : kEntries) Texts::Set(key, text);
}

}  // namespace vex
