#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vex {

// Remote values by key, each kept as its text ("true", "12.5", "Rally").
using RemoteValues = std::map<std::string, std::string, std::less<>>;

// Reads a served remote-configuration document: a JSON object whose members are texts, numbers
// or booleans. Members of another kind are left out with a log line each; anything but a JSON
// object gives nothing (with one log line naming `source`).
std::optional<RemoteValues> ReadRemoteDocument(std::string_view text, std::string_view source);

}  // namespace vex
