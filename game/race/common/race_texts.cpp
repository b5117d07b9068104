#include "game/race/common/race_texts.hpp"

#include <utility>

#include "engine/core/text_table.hpp"

namespace vex {

void RegisterRaceTexts() {
  using namespace RaceTexts;
  static constexpr std::pair<std::string_view, std::string_view> kEntries[] = {
      {kLayerReflectionProbe, "ReflectionProbe"},
      {kLayerRoad, "Road"},
      {kLayerSideProbe, "SideProbe"},
      {kLayerTraffic, "Traffic"},
      {kLayerPlayer, "Player"},
      {kLayerObstacle, "Obstacle"},
      {kLayerOvertakeZone, "OvertakeZone"},
      {kLayerGroundRoad, "GroundRoad"},
      {kLayerGroundMarking, "GroundMarking"},
      {kLayerGroundLoose, "GroundLoose"},
  };
  for (const auto& [key, text] : kEntries) Texts::Set(key, text);
}

}  // namespace vex
