#pragma once

#include <string>

#include "engine/core/ref.hpp"
#include "engine/math/color.hpp"
#include "engine/render/renderer.hpp"
#include "game/vehicle/core/component.hpp"
#include "game/vehicle_setup/customization/paint_target.hpp"

namespace vex {

// One spoiler the vehicle can show. The renderer's slot `materialIndex` takes the body paint;
// -1 leaves the spoiler unpainted.
class TORV_Spoiler : public TORV_Component {
 public:
  void SetColor(const Color& color);

  Ref<MeshRenderer> spoilerRenderer;
  int materialIndex = -1;
  std::string colorProperty = TORV_PaintTarget::DefaultColorProperty();

 private:
  bool slotMissingLogged_ = false;
};

}  // namespace vex
