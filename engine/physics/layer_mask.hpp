#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace vex {

// The 32 object layers: names from a table that the program fills at start-up, and bit masks
// over them (a single-layer mask is 1 << index).
class LayerMask {
 public:
  static constexpr int kLayerCount = 32;
  static constexpr std::uint32_t kEverything = 0xFFFFFFFFu;
  static constexpr int kIgnoreRaycastLayer = 2;
  // The mask queries use when none is given: every layer but "Ignore Raycast".
  static constexpr std::uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);

  // Index of the named layer; -1 for an unknown or empty name.
  static int NameToLayer(std::string_view name);
  // Name of the layer; empty for an unnamed layer or an index outside 0..31.
  static const std::string& LayerToName(int layer);
  // Names layer `layer` (0..31; others are refused with a warning). An empty name clears it.
  static void SetLayerName(int layer, std::string name);
  // Mask of the named layers; unknown names add nothing.
  static std::uint32_t GetMask(std::initializer_list<std::string_view> names);

  static constexpr std::uint32_t Of(int layer) {
    return layer >= 0 && layer < kLayerCount ? 1u << layer : 0u;
  }
  static constexpr bool Contains(std::uint32_t mask, int layer) { return (mask & Of(layer)) != 0; }

  static void ResetForTests();

 private:
  static std::array<std::string, kLayerCount>& Names();
};

}  // namespace vex
