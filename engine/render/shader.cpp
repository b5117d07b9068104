/*
 * Numbers property names in the order they are first met and keeps the global floats in a vector
 * indexed by those numbers. The overloads that take a name go through PropertyToId, so even
 * reading a value by name gives an unknown name its id.
 */
#include "engine/render/shader.hpp"

#include <map>
#include <string>
#include <vector>

#include "engine/core/static_state.hpp"

namespace vex {
namespace {

struct ShaderState {
  std::map<std::string, int, std::less<>> ids;
  std::vector<float> globals;  // by property id
};

ShaderState& State() {
  static ShaderState* state = [] {
    auto* created = new ShaderState();  // outlives static teardown
    // Only the values go: ids that callers have kept must go on meaning the same names.
    StaticState::RegisterReset([] { state->globals.clear(); });
    return created;
  }();
  return *state;
}

}  // namespace

int Shader::PropertyToId(std::string_view name) {
  auto& ids = State().ids;
  if (const auto it = ids.find(name); it != ids.end()) return it->second;
  // Names are never removed, so the count is the next free id: 0 for the first name, 1 for the
  // second.
  const int id = static_cast<int>(ids.size());
  ids.emplace(std::string(name), id);
  return id;
}

void Shader::SetGlobalFloat(std::string_view name, float value) {
  SetGlobalFloat(PropertyToId(name), value);
}

void Shader::SetGlobalFloat(int id, float value) {
  if (id < 0) return;
  auto& globals = State().globals;
  // Setting id 5 while the vector is empty grows it to 6 entries, and ids 0 to 4 read 0.
  if (static_cast<std::size_t>(id) >= globals.size()) globals.resize(id + 1, 0.f);
  globals[id] = value;
}

float Shader::GetGlobalFloat(std::string_view name) {
  return GetGlobalFloat(PropertyToId(name));
}

float Shader::GetGlobalFloat(int id) {
  const auto& globals = State().globals;
  return id >= 0 && static_cast<std::size_t>(id) < globals.size() ? globals[id] : 0.f;
}

}  // namespace vex
