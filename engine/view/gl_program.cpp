/*
 * Compiles two shader stages, links them and keeps the program's OpenGL name, with 0 standing for
 * invalid at every step. Each program has a single owner: moving hands the name over and leaves 0
 * behind, so it is deleted once. Creating and destroying a valid program need a current context.
 */
#include "engine/view/gl_program.hpp"

#include <string>
#include <utility>

#include "engine/core/log.hpp"

namespace vex {
namespace {

GLuint Compile(GLenum kind, std::string_view source, std::string_view name) {
  const GLuint shader = glCreateShader(kind);
  const char* text = source.data();
  const auto length = static_cast<GLint>(source.size());
  // The length is passed because a string_view need not end in a null character.
  glShaderSource(shader, 1, &text, &length);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  char log[1024] = {};
  glGetShaderInfoLog(shader, sizeof log, nullptr, log);
  Log::Error("shader {} ({}) does not compile: {}", name,
             kind == GL_VERTEX_SHADER ? "vertex" : "fragment", log);
  glDeleteShader(shader);
  return 0;
}

}  // namespace

GlProgram::GlProgram(std::string_view vertexSource, std::string_view fragmentSource,
                     std::string_view name) {
  // Both stages are compiled before either is checked, so errors in both get logged together.
  const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, name);
  const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, name);
  if (vertex && fragment) {
    id_ = glCreateProgram();
    glAttachShader(id_, vertex);
    glAttachShader(id_, fragment);
    glLinkProgram(id_);
    GLint ok = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
      char log[1024] = {};
      glGetProgramInfoLog(id_, sizeof log, nullptr, log);
      Log::Error("shader {} does not link: {}", name, log);
      glDeleteProgram(id_);
      id_ = 0;
    }
  }
  // A linked program no longer needs its shader objects; OpenGL frees them once the program they
  // are attached to is gone.
  if (vertex) glDeleteShader(vertex);
  if (fragment) glDeleteShader(fragment);
}

GlProgram::~GlProgram() {
  if (id_) glDeleteProgram(id_);
}

GlProgram::GlProgram(GlProgram&& other) noexcept : id_(std::exchange(other.id_, 0)) {}

GlProgram& GlProgram::operator=(GlProgram&& other) noexcept {
  // Without this check, a self-move would keep the name of a program it had just deleted.
  if (this != &other) {
    if (id_) glDeleteProgram(id_);
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

}  // namespace vex
