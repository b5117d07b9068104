#pragma once

#include <epoxy/gl.h>

#include <string_view>

namespace vex {

// One linked OpenGL shader program from vertex and fragment source. A program that does not
// compile or link logs its error once and stays invalid (nothing draws with it).
class GlProgram {
 public:
  GlProgram() = default;
  GlProgram(std::string_view vertexSource, std::string_view fragmentSource, std::string_view name);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  GlProgram(GlProgram&& other) noexcept;
  GlProgram& operator=(GlProgram&& other) noexcept;

  bool Valid() const { return id_ != 0; }
  GLuint Id() const { return id_; }
  void Use() const { glUseProgram(id_); }
  // -1 for a uniform the program does not have (setting it is then a no-op in OpenGL).
  GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

 private:
  GLuint id_ = 0;
};

}  // namespace vex
