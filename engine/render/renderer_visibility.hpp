#pragma once

#include <vector>

#include "engine/core/engine_system.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"

namespace vex {

// Tells objects when their renderer comes into view of any enabled camera, and when no camera sees
// it any more, in the drawing phase of each frame. A renderer that is disabled, or whose object
// goes inactive, while seen becomes invisible at once.
class RendererVisibility final : public EngineSystem {
 public:
  void OnDraw() override;

  // Whether `camera` can see any part of the world box of `renderer` (a conservative test: a box
  // that reaches behind the camera counts as seen).
  static bool Sees(const Camera& camera, const Renderer& renderer);
  static void SetVisible(Renderer& renderer, bool visible);

 private:
  // An enabled camera of this frame: its projection taken once for all renderers.
  struct View {
    Camera::Projector projector;
    float nearPlane;
    float farPlane;
  };
  static bool Sees(const View& view, const Renderer& renderer);
  std::vector<View> views_;
  // The renderers of this frame's walk; kept between frames so that a steady frame allocates
  // nothing.
  std::vector<Ref<Renderer>> walk_;
  // The last walk had no camera, so every renderer is unseen.
  bool noneSeen_ = false;
};

}  // namespace vex
