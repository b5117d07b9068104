/*
 * Splits the work in two: a parse that keeps its findings, including the count of dropped members,
 * in the returned value, and an accept step that logs from it.
 */
#include "engine/services/remote_document.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"

namespace vex {

RemoteDocument ParseRemoteDocument(std::string_view text) {
  RemoteDocument read;
  // With exceptions switched off, malformed text gives a discarded value, which fails the object
  // test just as an array would.
  const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
  if (!document.is_object()) return read;
  // Engaged before the loop, so an empty object gives an empty map and not nothing.
  RemoteValues& values = read.values.emplace();
  for (const auto& [key, value] : document.items()) {
    if (value.is_string()) {
      values[key] = value.get<std::string>();
    } else if (value.is_boolean()) {
      values[key] = value.get<bool>() ? "true" : "false";
    } else if (value.is_number()) {
      values[key] = value.dump();
    } else {
      ++read.leftOut;
    }
  }
  return read;
}

std::optional<RemoteValues> AcceptRemoteDocument(RemoteDocument document, std::string_view source) {
  if (document.values && document.leftOut > 0) {
    Log::Warning(
        "Remote configuration from {}: left out {} values that are neither a text, a number nor "
        "a boolean",
        source, document.leftOut);
  }
  return std::move(document.values);
}

}  // namespace vex
