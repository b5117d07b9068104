/*
 * Keeps one GL texture per Texture2D drawn, keyed by the object's address, with a weak pointer and
 * a version number that show when the copy is stale. Get creates and refreshes copies as they are
 * asked for, and Sweep deletes those whose texture has died. The constructor and destructor make
 * GL calls too, so the context must be current for both.
 */
#include "engine/view/gpu_textures.hpp"

#include "engine/net/texture_2d.hpp"

namespace vex {
namespace {

void Upload(GLuint id, int width, int height, const void* pixels) {
  glBindTexture(GL_TEXTURE_2D, id);
  // GL's default minifying filter wants mipmaps; with level 0 alone the texture would be
  // incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

}  // namespace

GpuTextures::GpuTextures() {
  glGenTextures(1, &white_);
  const std::uint8_t white[4] = {255, 255, 255, 255};
  Upload(white_, 1, 1, white);
}

GpuTextures::~GpuTextures() {
  for (auto& [key, entry] : entries_) glDeleteTextures(1, &entry.id);
  glDeleteTextures(1, &white_);
}

GLuint GpuTextures::Get(const std::shared_ptr<Texture2D>& texture) {
  if (!texture || texture->Width() == 0 || texture->Height() == 0) return white_;
  Entry& entry = entries_[texture.get()];
  // A new texture at the address of one that is gone gets uploaded afresh.
  if (entry.id != 0 && entry.texture.lock() != texture) entry.version = ~std::uint64_t{0};
  if (entry.id == 0) glGenTextures(1, &entry.id);
  // A fresh entry's weak pointer counts as expired, so the first upload happens even for a texture
  // at version 0.
  if (entry.version != texture->Version() || entry.texture.expired()) {
    Upload(entry.id, texture->Width(), texture->Height(), texture->RawPixels().data());
    entry.version = texture->Version();
    entry.texture = texture;
  }
  return entry.id;
}

void GpuTextures::Sweep() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.texture.expired()) {
      glDeleteTextures(1, &it->second.id);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace vex
