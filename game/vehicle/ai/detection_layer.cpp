#include "game/vehicle/ai/detection_layer.hpp"

#include "engine/core/text_table.hpp"
#include "engine/physics/layer_mask.hpp"
#include "game/vehicle_setup/settings/driver_view_texts.hpp"

namespace vex {
namespace {

// The engine's own layers lie below this one.
constexpr int kFirstUserLayer = 8;

}  // namespace

int TORV_DetectionLayer::Index() {
  const std::string& name = Texts::Get(VehicleTexts::kDetectionLayer);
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
