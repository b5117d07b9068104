#include "engine/ui/image.hpp"

#include "engine/math/mathf.hpp"

namespace vex {

void Image::SetFillAmount(float amount) {
  fillAmount_ = Mathf::Clamp01(amount);
}

}  // namespace vex
