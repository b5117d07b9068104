#include "engine/services/remote_document.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"

namespace vex {

std::optional<RemoteValues> ReadRemoteDocument(std::string_view text, std::string_view source) {
  const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
  if (!document.is_object()) {
    Log::Warning("Remote configuration from {} is not a JSON object; the fetch failed", source);
    return std::nullopt;
  }
  RemoteValues values;
  for (const auto& [key, value] : document.items()) {
    if (value.is_string()) {
      values[key] = value.get<std::string>();
    } else if (value.is_boolean()) {
      values[key] = value.get<bool>() ? "true" : "false";
    } else if (value.is_number()) {
      values[key] = value.dump();
    } else {
      Log::Warning(
          "Remote value '{}' from {} is neither a text, a number nor a boolean; it is left out",
          key, source);
    }
  }
  return values;
}

}  // namespace vex
