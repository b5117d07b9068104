#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace vex {

class Material;

// Two renderers share a material set when they hold the same material objects in the same
// order; their meshes can then be merged into one draw.
struct MaterialSetComparer {
  using MaterialSet = std::vector<std::shared_ptr<Material>>;

  bool operator()(const MaterialSet& a, const MaterialSet& b) const { return a == b; }
  std::size_t operator()(const MaterialSet& set) const;
};

}  // namespace vex
