#pragma once

#include <array>
#include <map>
#include <string_view>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/core/singleton.hpp"
#include "game/driving_ui/hud_channel.hpp"
#include "game/driving_ui/output_n.hpp"

namespace vex {

class OutputN;

// The driving scene's registry of HUD value receivers: the control hub publishes readouts on
// numbered channels and every enabled receiver of the channel passes the value to its widget,
// in the order the receivers registered. A disabled receiver misses what is published meanwhile.
class HudChannels : public SceneSingleton<HudChannels> {
 public:
  static constexpr int kTableSlots = 21;  // ZERO .. TWENTY

  // Set by the scene builder: numbers and texts go through the map instead of the table.
  bool deliverThroughMap = false;

  // False (and nothing registered) for a channel beyond the table.
  bool Register(OutputN& receiver);

  void PublishFloat(HudChannel channel, float value);
  void PublishInt(HudChannel channel, int value);
  void PublishText(HudChannel channel, std::string_view value);
  void PublishBool(HudChannel channel, bool value);  // always through the map
  void Notify(HudChannel channel);                   // always through the map

 private:
  using Receivers = std::vector<Ref<OutputN>>;

  const Receivers* ForNumbers(HudChannel channel) const;
  const Receivers* InMap(HudChannel channel) const;

  std::array<Receivers, kTableSlots> table_;
  std::map<HudChannel, Receivers> map_;
};

}  // namespace vex
