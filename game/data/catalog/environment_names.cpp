/*
 * Turns an environment's index into its name, a name back into its index, and a name into the
 * scene to load. Texts are looked up on each call, so the text table must be filled first.
 */
#include "game/data/catalog/environment_names.hpp"

#include <array>
#include <string_view>

#include "engine/core/text_table.hpp"
#include "game/data/data_texts.hpp"

namespace vex {

namespace {

constexpr std::array<std::string_view, EnvironmentNames::kCount> kNameKeys{
    DataTexts::kEnvironment0, DataTexts::kEnvironment1, DataTexts::kEnvironment2};
constexpr std::array<std::string_view, EnvironmentNames::kCount> kNightSceneKeys{
    DataTexts::kNightScene0, DataTexts::kNightScene1, DataTexts::kNightScene2};
constexpr int kNightFallback = 1;

}  // namespace

const std::string& EnvironmentNames::Name(int index) {
  // A bad index throws std::out_of_range here; -1 becomes a huge std::size_t and throws too.
  return Texts::Get(kNameKeys.at(static_cast<std::size_t>(index)));
}

int EnvironmentNames::IndexOf(const std::string& name) {
  for (int index = 0; index < kCount; ++index) {
    if (Name(index) == name) return index;
  }
  return -1;
}

std::string EnvironmentNames::SceneFor(const std::string& environment, bool midnight) {
  const int index = IndexOf(environment);
  if (!midnight) return index >= 0 ? Name(index) : environment;
  // At midnight an unknown name gets E1's day scene, not its night scene.
  return index >= 0 ? Texts::Get(kNightSceneKeys[static_cast<std::size_t>(index)])
                    : Name(kNightFallback);
}

}  // namespace vex
