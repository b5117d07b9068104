/*
 * The lookup by name comes first, so a free layer is claimed only when no layer bears the name.
 * From layer 8 up, an empty name marks a layer as free.
 */
#include "game/vehicle/core/named_layer.hpp"

#include "engine/core/text_table.hpp"
#include "engine/physics/layer_mask.hpp"

namespace vex {
namespace {

// The engine's own layers lie below this one.
constexpr int kFirstUserLayer = 8;

}  // namespace

int TORV_NamedLayer::Index(std::string_view nameKey) {
  const std::string& name = Texts::Get(nameKey);
  const int named = LayerMask::NameToLayer(name);
  if (named >= 0) return named;
  for (int layer = kFirstUserLayer; layer < LayerMask::kLayerCount; ++layer) {
    if (!LayerMask::LayerToName(layer).empty()) continue;
    LayerMask::SetLayerName(layer, name);
    return layer;
  }
  return -1;
}

}  // namespace vex
