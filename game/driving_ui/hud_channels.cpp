/*
 * Routes HUD values from a publisher to the receivers registered on a channel. Register files a
 * receiver twice, in an array indexed by channel and in a map; numbers and texts read one of the
 * two according to deliverThroughMap, while bools and notifications read the map. Both stores hold
 * the same receivers in the same order, so the switch changes the lookup and not who is reached.
 */
#include "game/driving_ui/hud_channels.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "game/driving_ui/output_n.hpp"

namespace vex {
namespace {

template <class Deliver>
void DeliverToEnabled(const std::vector<Ref<OutputN>>* receivers, Deliver deliver) {
  if (!receivers) return;
  for (const Ref<OutputN>& receiver : *receivers) {
    // Nothing takes a receiver off the list, so the handle is tested before use.
    if (receiver && receiver->IsEnabled()) deliver(*receiver);
  }
}

// A receiver that registers twice would otherwise get each value twice.
void AddOnce(std::vector<Ref<OutputN>>& receivers, OutputN& receiver) {
  const Ref<OutputN> handle(&receiver);
  if (std::find(receivers.begin(), receivers.end(), handle) == receivers.end()) {
    receivers.push_back(handle);
  }
}

}  // namespace

bool HudChannels::Register(OutputN& receiver) {
  const int slot = static_cast<int>(receiver.channel);
  // TWENTY, slot 20, is the last to pass. TWENTYONE is turned away before either store is touched,
  // which keeps the two in step.
  if (slot < 0 || slot >= kTableSlots) {
    Log::Warning(
        "HUD channels: {} listens on channel {}, beyond the last one ({}); it gets nothing",
        receiver.GetGameObject().GetName(), slot, kTableSlots - 1);
    return false;
  }
  AddOnce(table_[slot], receiver);
  AddOnce(map_[receiver.channel], receiver);
  return true;
}

const HudChannels::Receivers* HudChannels::InMap(HudChannel channel) const {
  auto it = map_.find(channel);
  return it == map_.end() ? nullptr : &it->second;
}

const HudChannels::Receivers* HudChannels::ForNumbers(HudChannel channel) const {
  if (deliverThroughMap) return InMap(channel);
  const int slot = static_cast<int>(channel);
  return slot >= 0 && slot < kTableSlots ? &table_[slot] : nullptr;
}

void HudChannels::PublishFloat(HudChannel channel, float value) {
  DeliverToEnabled(ForNumbers(channel), [value](OutputN& r) { r.DeliverFloat(value); });
}

void HudChannels::PublishInt(HudChannel channel, int value) {
  DeliverToEnabled(ForNumbers(channel), [value](OutputN& r) { r.DeliverInt(value); });
}

void HudChannels::PublishText(HudChannel channel, std::string_view value) {
  DeliverToEnabled(ForNumbers(channel), [value](OutputN& r) { r.DeliverText(value); });
}

void HudChannels::PublishBool(HudChannel channel, bool value) {
  DeliverToEnabled(InMap(channel), [value](OutputN& r) { r.DeliverBool(value); });
}

void HudChannels::Notify(HudChannel channel) {
  DeliverToEnabled(InMap(channel), [](OutputN& r) { r.DeliverNothing(); });
}

}  // namespace vex
