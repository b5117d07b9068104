/*
 * Hashes a material set by object address and order, so sets that compare equal hash alike.
 */
#include "game/data/scene/material_set_comparer.hpp"

#include <functional>

namespace vex {

std::size_t MaterialSetComparer::operator()(const MaterialSet& set) const {
  std::size_t hash = 17;
  for (const auto& material : set) hash = hash * 23 + std::hash<const Material*>()(material.get());
  return hash;
}

}  // namespace vex
