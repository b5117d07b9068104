#pragma once

#include <cstdint>
#include <vector>

#include "engine/view/font_atlas.hpp"
#include "engine/view/frame_stats.hpp"
#include "engine/view/gpu_meshes.hpp"
#include "engine/view/gpu_textures.hpp"
#include "engine/view/scene_pass.hpp"
#include "engine/view/ui_pass.hpp"

namespace vex {

// Draws one whole frame of the engine's state: the world through every camera, then the UI, the
// debug overlay and the service screens. It draws into a picture of its own of the screen's size
// and then copies that to the window, so a frame is whole (and can be read back) whatever the
// window system does with its own surface. Needs a current OpenGL 3.3 core context; it owns the
// GPU copies of meshes and textures and the font.
class FrameRenderer {
 public:
  FrameRenderer();
  ~FrameRenderer();
  FrameRenderer(const FrameRenderer&) = delete;
  FrameRenderer& operator=(const FrameRenderer&) = delete;

  FrameStats Render(int width, int height);
  // Copies the last frame to the window's surface of the given size.
  void Present(int windowWidth, int windowHeight) const;

  // The last frame's pixels, RGBA with rows from the top (as pictures are stored), opaque.
  std::vector<std::uint8_t> ReadPixels() const;

 private:
  void FitTarget(int width, int height);

  GLuint framebuffer_ = 0;
  GLuint colour_ = 0;
  GLuint depth_ = 0;
  int width_ = 0;
  int height_ = 0;
  GpuMeshes meshes_;
  GpuTextures textures_;
  FontAtlas font_;
  ScenePass scene_;
  UiPass ui_;
  int frames_ = 0;
};

}  // namespace vex
