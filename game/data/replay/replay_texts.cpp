/*
 * Puts the replay texts into the shared text table, so it has to run before code looks these keys
 * up.
 */
#include "game/data/replay/replay_texts.hpp"

#include <utility>

#include "engine/core/text_table.hpp"

namespace vex {

void RegisterReplayTexts() {
  using namespace ReplayTexts;
  // Two keys may carry one text, as both strip lists name Exhaust and DriverSeat; either list can
  // then change without touching the other.
  static constexpr std::pair<std::string_view, std::string_view> kEntries[] = {
      {kGhostColourProperty, "_Color"},  {kDisplayStripA, "Exhaust"},
      {kDisplayStripB, "DriverSeat"},    {kWheelsChild, "Wheels"},
      {kWheelFrontLeft, "WheelFL"},      {kWheelFrontRight, "WheelFR"},
      {kWheelRearLeft, "WheelRL"},       {kWheelRearRight, "WheelRR"},
      {kReplayStripA, "Exhaust"},        {kReplayStripB, "DriverSeat"},
      {kReplayStripC, "Mirror"},         {kReplayStripD, "Hands"},
      {kReplayStripE, "Gauges"},         {kCockpitChild, "Cockpit"},
      {kCockpitLayer, "Ignore Raycast"}, {kReplaySuffix, " (replay)"},
  };
  for (const auto& [key, text] : kEntries) Texts::Set(key, text);
}

}  // namespace vex
