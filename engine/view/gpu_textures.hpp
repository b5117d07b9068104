#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace vex {

class Texture2D;

// The OpenGL copies of the textures drawn, uploaded on first use and again when the texture's
// pixels change; copies of textures nobody holds any more are let go by Sweep.
class GpuTextures {
 public:
  GpuTextures();
  ~GpuTextures();
  GpuTextures(const GpuTextures&) = delete;
  GpuTextures& operator=(const GpuTextures&) = delete;

  // The texture's copy, or the 1 x 1 white texture for none.
  GLuint Get(const std::shared_ptr<Texture2D>& texture);
  GLuint White() const { return white_; }
  void Sweep();

 private:
  struct Entry {
    std::weak_ptr<Texture2D> texture;
    GLuint id = 0;
    std::uint64_t version = 0;
  };
  std::unordered_map<const Texture2D*, Entry> entries_;
  GLuint white_ = 0;
};

}  // namespace vex
