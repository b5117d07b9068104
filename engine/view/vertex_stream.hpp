#pragma once

#include <epoxy/gl.h>

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/view/frame_stats.hpp"

namespace vex {

// The vertex shader of a stream in the world laid out {3, 2, 4}: each position through the
// camera's view-projection (`uViewProjection`), its texture coordinates and colour passed on.
inline constexpr const char* kWorldStreamVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// A vertex array and its one buffer of interleaved float attributes, for the passes that stream
// their quads anew every frame: each attribute takes the given number of floats, attribute 0
// first, packed in that order.
class VertexStream {
 public:
  explicit VertexStream(std::initializer_list<int> floatsPerAttribute);
  ~VertexStream();
  VertexStream(const VertexStream&) = delete;
  VertexStream& operator=(const VertexStream&) = delete;

  // Binds the array and hands this frame's vertices to its buffer.
  template <class Vertex>
  void Upload(const std::vector<Vertex>& vertices) const {
    glBindVertexArray(array_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                 vertices.data(), GL_STREAM_DRAW);
  }

  // Draws the `vertexCount` vertices of the last upload as triangles blended over the scene with
  // `source` and `destination` factors: tested against the scene's depth but leaving it as it
  // is, both faces shown, and counted in `stats`. Blending is off and depth writes on afterwards.
  void DrawBlendedOverDepth(std::size_t vertexCount, GLenum source, GLenum destination,
                            FrameStats& stats) const;

 private:
  GLuint array_ = 0;
  GLuint buffer_ = 0;
};

}  // namespace vex
