/*
 * Records an interleaved float layout in a vertex array once, so that each frame needs only an
 * upload and a draw: Upload leaves the array bound, and the draw relies on that binding and then
 * drops it.
 */
#include "engine/view/vertex_stream.hpp"

#include <cstdint>

namespace vex {

VertexStream::VertexStream(std::initializer_list<int> floatsPerAttribute) {
  glGenVertexArrays(1, &array_);
  glGenBuffers(1, &buffer_);
  glBindVertexArray(array_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  // The whole stride must be known before the first pointer is set: {2, 2, 4} gives 32 bytes, with
  // offsets 0, 8 and 16.
  GLsizei stride = 0;
  for (const int floats : floatsPerAttribute)
    stride += floats * static_cast<GLsizei>(sizeof(float));
  GLuint index = 0;
  std::uintptr_t offset = 0;
  for (const int floats : floatsPerAttribute) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, floats, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offset));
    ++index;
    offset += static_cast<std::uintptr_t>(floats) * sizeof(float);
  }
  glBindVertexArray(0);
}

VertexStream::~VertexStream() {
  glDeleteBuffers(1, &buffer_);
  glDeleteVertexArrays(1, &array_);
}

void VertexStream::DrawBlendedOverDepth(std::size_t vertexCount, GLenum source, GLenum destination,
                                        FrameStats& stats) const {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(source, destination);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertexCount));
  ++stats.drawCalls;
  // Three vertices make one triangle, so a quad of six counts as two.
  stats.triangles += static_cast<long long>(vertexCount / 3);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
}

}  // namespace vex
