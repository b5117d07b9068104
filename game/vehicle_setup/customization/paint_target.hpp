#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.hpp"
#include "game/vehicle/core/component.hpp"

namespace vex {

class Material;

// One body material of the vehicle that takes the paint. Painting colours the renderers' own
// copies of it, so that the material itself, shared with other vehicles, keeps its colour.
class TORV_PaintTarget : public TORV_Component {
 public:
  static std::string DefaultColorProperty();

  // Every renderer slot under the vehicle that still shares `paintMaterial` gets its own copy,
  // and every copy collected so far takes `color`. Without a material: one error line, and the
  // target is switched off.
  void SetColor(const Color& color);

  std::shared_ptr<Material> paintMaterial;
  std::string colorProperty = DefaultColorProperty();
  std::vector<std::shared_ptr<Material>> paintedMaterials;
};

}  // namespace vex
