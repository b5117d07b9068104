/*
 * Draws each frame into an offscreen framebuffer, from which Present copies to the window and
 * ReadPixels copies to memory. Render must come first, since it sizes the target and the other two
 * use that size. The mesh and texture copies persist between frames and are swept periodically.
 */
#include "engine/view/frame_renderer.hpp"

#include <algorithm>

namespace vex {
namespace {

constexpr int kSweepEvery = 600;  // frames between letting go of unused GPU copies

}  // namespace

// The passes are built from the caches and the font, so those must stay declared before them in
// the class. A failed font load is not fatal: the atlas keeps its white patch.
FrameRenderer::FrameRenderer() : scene_(meshes_, textures_, font_), ui_(textures_, font_) {
  font_.Load(FontAtlas::kDefaultFont);
  glGenFramebuffers(1, &framebuffer_);
  glGenRenderbuffers(1, &colour_);
  glGenRenderbuffers(1, &depth_);
}

FrameRenderer::~FrameRenderer() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &colour_);
  glDeleteRenderbuffers(1, &depth_);
}

void FrameRenderer::FitTarget(int width, int height) {
  // Storage is reallocated only when the size changes, as this runs every frame.
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  glBindRenderbuffer(GL_RENDERBUFFER, colour_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
}

void FrameRenderer::Present(int windowWidth, int windowHeight) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // If the window's size differs from the target's, the picture is stretched to fit.
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, windowWidth, windowHeight, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

FrameStats FrameRenderer::Render(int width, int height) {
  FrameStats stats;
  FitTarget(width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  // Clearing obeys the scissor box and the depth mask, so both are reset first; otherwise a state
  // left by earlier drawing could keep parts of the old frame.
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, width, height);
  // What no camera covers stays black.
  glClearColor(0.f, 0.f, 0.f, 1.f);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  scene_.Render(width, height, stats);
  // Comes after the world so that the UI lies on top.
  ui_.Render(width, height, stats);
  // Runs on frames 600, 1200 and so on, about every ten seconds at 60 frames per second.
  if (++frames_ % kSweepEvery == 0) {
    meshes_.Sweep();
    textures_.Sweep();
  }
  return stats;
}

std::vector<std::uint8_t> FrameRenderer::ReadPixels() const {
  const int width = width_;
  const int height = height_;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t> upward(row * static_cast<std::size_t>(height));
  // Rows are packed without padding, whatever alignment was set before, to match the buffer's
  // size.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, upward.data());
  std::vector<std::uint8_t> pixels(upward.size());
  for (int y = 0; y < height; ++y) {
    // OpenGL returns the bottom row first, so rows are flipped: with a height of 3, output row 0
    // comes from row 2.
    std::copy_n(upward.begin() + static_cast<std::ptrdiff_t>(row * (height - 1 - y)), row,
                pixels.begin() + static_cast<std::ptrdiff_t>(row * y));
  }
  // The target's alpha is whatever drawing left there, so it is overwritten to make the picture
  // opaque.
  for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  return pixels;
}

}  // namespace vex
