/*
 * Keeps a process-wide list of text meshes: construction adds an object and destruction takes it
 * out. All() hands out the list itself, so making or destroying a text while walking it changes
 * the list underfoot.
 */
#include "engine/render/text_mesh.hpp"

#include <algorithm>

#include "engine/core/static_state.hpp"

namespace vex {
namespace {

std::vector<TextMesh*>& Existing() {
  static std::vector<TextMesh*>* texts = [] {
    auto* created = new std::vector<TextMesh*>();  // outlives static teardown
    StaticState::RegisterReset([] { texts->clear(); });
    return created;
  }();
  return *texts;
}

}  // namespace

TextMesh::TextMesh() {
  Existing().push_back(this);
}

TextMesh::TextMesh(const TextMesh& other)
    : Component(other),
      text_(other.text_),
      color_(other.color_),
      characterSize_(other.characterSize_) {
  Existing().push_back(this);
}

TextMesh::~TextMesh() {
  // After a reset has emptied the list there is nothing to find, and the erase does nothing.
  std::erase(Existing(), this);
}

const std::vector<TextMesh*>& TextMesh::All() {
  return Existing();
}

}  // namespace vex
