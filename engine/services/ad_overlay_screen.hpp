#pragma once

#include "engine/core/engine_system.hpp"
#include "engine/core/ref.hpp"

namespace vex {

class Button;
class GameObject;
class Image;

// The full-screen ad as the player sees it: a canvas above every other canvas that covers the
// screen (so the game under it takes no touches), with the ad's title, a bar of its progress,
// the ad area that counts a click, and the close button once the ad allows it. It follows
// AdOverlay's state every frame and goes away when the ad closes; it survives scene loads.
class AdOverlayScreen final : public EngineSystem {
 public:
  static constexpr int kSortingOrder = 32000;

  // Called when an ad comes up.
  static void Attach();
  // The overlay's root object while an ad is shown, else nullptr.
  static GameObject* Root();

  int Order() const override { return -37; }  // after the stand-ins have advanced this frame
  void OnFrameBegin() override;

 private:
  void Build();

  Ref<GameObject> root_;
  Ref<Image> progress_;
  Ref<GameObject> closeButton_;
};

}  // namespace vex
