/*
 * Maps between layer names, indices and bit masks through one table, filled with the built-in
 * names on first use and changed by SetLayerName.
 */
#include "engine/physics/layer_mask.hpp"

#include "engine/core/log.hpp"

namespace vex {
namespace {

// The layers every scene has before the program names its own.
std::array<std::string, LayerMask::kLayerCount> BuiltInNames() {
  std::array<std::string, LayerMask::kLayerCount> names;
  names[0] = "Default";
  names[1] = "TransparentFX";
  names[2] = "Ignore Raycast";
  names[4] = "Water";
  names[5] = "UI";
  return names;
}

}  // namespace

std::array<std::string, LayerMask::kLayerCount>& LayerMask::Names() {
  static std::array<std::string, kLayerCount> names = BuiltInNames();
  return names;
}

int LayerMask::NameToLayer(std::string_view name) {
  // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them,
  // layer 3 in the built-in table.
  if (name.empty()) return -1;
  const auto& names = Names();
  for (int i = 0; i < kLayerCount; ++i) {
    if (names[i] == name) return i;
  }
  return -1;
}

const std::string& LayerMask::LayerToName(int layer) {
  // Static, so the returned reference outlives the call.
  static const std::string kNone;
  if (layer < 0 || layer >= kLayerCount) return kNone;
  return Names()[layer];
}

void LayerMask::SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer >= kLayerCount) {
    Log::Warning("Layer index {} is outside 0..31; name '{}' ignored", layer, name);
    return;
  }
  Names()[layer] = std::move(name);
}

std::uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  std::uint32_t mask = 0;
  // An unknown name gives -1, which Of turns into 0. "Water" and "UI" give 16 | 32 = 48.
  for (std::string_view name : names) mask |= Of(NameToLayer(name));
  return mask;
}

void LayerMask::ResetForTests() {
  Names() = BuiltInNames();
}

}  // namespace vex
