#include "engine/core/text_table.hpp"

#include <functional>
#include <unordered_map>

#include "engine/core/log.hpp"

namespace vex {
namespace {

// Hashed, as the game looks texts up every frame (a search of an ordered table compares a dozen
// keys each time); looked up by string_view without building a string.
struct KeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};
using TextMap = std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>>;

TextMap& Table() {
  static TextMap table;
  return table;
}

// Keys asked for but never set, each answered by itself after one warning.
TextMap& Missing() {
  static TextMap missing;
  return missing;
}

}  // namespace

void Texts::Set(std::string_view key, std::string_view text) {
  Table()[std::string(key)] = std::string(text);
}

bool Texts::Has(std::string_view key) {
  return Table().find(key) != Table().end();
}

const std::string& Texts::Get(std::string_view key) {
  auto& table = Table();
  if (auto it = table.find(key); it != table.end()) return it->second;
  auto& missing = Missing();
  if (auto it = missing.find(key); it != missing.end()) return it->second;
  Log::Warning("no text under key \"{}\"", key);
  return missing.emplace(std::string(key), std::string(key)).first->second;
}

void Texts::Clear() {
  Table().clear();
}

}  // namespace vex
