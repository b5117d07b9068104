/*
 * Handles the parts of reading and writing records that do not depend on the record's type.
 * ParseObject is the gate for both typed reads and ReadTextMap, so both answer nullopt for the
 * same texts. A typed read passes its report to LogWrongTypes once the codec has filled the
 * record.
 */
#include "engine/storage/json_record.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "engine/core/log.hpp"

namespace vex {
namespace {

constexpr std::size_t kLoggedMembers = 8;

}  // namespace

std::optional<nlohmann::json> JsonRecord::ParseObject(std::string_view text) {
  if (text.empty()) return std::nullopt;  // "nothing stored": not worth a log line
  // The final false turns parse exceptions off: malformed text yields a discarded value, which the
  // check below must catch before root is used.
  nlohmann::json root = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    Log::Warning("JSON record: ignored a text of {} bytes that is not a JSON object", text.size());
    return std::nullopt;
  }
  return root;
}

std::string JsonRecord::Dump(const nlohmann::ordered_json& json) {
  // Texts from outside may hold broken UTF-8; it is replaced instead of throwing.
  return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void JsonRecord::LogWrongTypes(const JsonReadReport& report) {
  const auto& members = report.WrongMembers();
  if (members.empty()) return;
  // With 10 wrong members the line gives the count 10, names the first 8 and ends in ", ..."; up
  // to 8 are all named.
  const std::size_t shown = std::min(members.size(), kLoggedMembers);
  Log::Warning("JSON record: {} member(s) of the wrong type kept their defaults: {}{}",
               members.size(), fmt::join(members.begin(), members.begin() + shown, ", "),
               shown < members.size() ? ", ..." : "");
}

std::optional<std::map<std::string, std::string>> JsonRecord::ReadTextMap(std::string_view text) {
  std::optional<nlohmann::json> root = ParseObject(text);
  if (!root) return std::nullopt;
  std::map<std::string, std::string> texts;
  // items() refers to the object held in root, so root must outlive the loop.
  for (const auto& [key, value] : root->items()) {
    if (value.is_string()) texts.emplace(key, value.get<std::string>());
  }
  return texts;
}

}  // namespace vex
