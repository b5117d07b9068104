#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/json_field.hpp"
#include "engine/storage/json_math_shapes.hpp"
#include "engine/storage/json_value_codec.hpp"

namespace vex {

// Stored and downloaded records as JSON text, for plain structs that list their members (see
// JsonField). Reading is forgiving, as saved data from older versions and remote texts must
// be: a missing member keeps its default, an unknown member is ignored, and a member of the
// wrong type keeps its default (one log line per read names them). Text that is empty, not
// JSON, or not a JSON object gives nothing.
//
// Writing puts the members in their declared order; floats get nine significant digits, so
// they read back exactly. Broken UTF-8 in a text is written as U+FFFD.
//
// Holds no state: safe to use from worker threads.
class JsonRecord {
 public:
  template <JsonObjectType T>
  static std::optional<T> Read(std::string_view text) {
    std::optional<nlohmann::json> root = ParseObject(text);
    if (!root) return std::nullopt;
    T record{};
    JsonReadReport report;
    JsonValueCodec::Read(*root, record, JsonReadPath{}, report);
    LogWrongTypes(report);
    return record;
  }

  template <JsonObjectType T>
  static std::string Write(const T& record) {
    return Dump(JsonValueCodec::Write(record));
  }

  // A JSON object of texts as a map; members whose value is not a text are skipped. Nothing
  // for text that is not a JSON object.
  static std::optional<std::map<std::string, std::string>> ReadTextMap(std::string_view text);

 private:
  static std::optional<nlohmann::json> ParseObject(std::string_view text);
  static std::string Dump(const nlohmann::ordered_json& json);
  static void LogWrongTypes(const JsonReadReport& report);
};

}  // namespace vex
