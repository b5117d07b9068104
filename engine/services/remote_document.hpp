#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vex {

// Remote values by key, each kept as its text ("true", "12.5", "Rally").
using RemoteValues = std::map<std::string, std::string, std::less<>>;

// A served remote-configuration document as read: a JSON object whose members are texts,
// numbers or booleans. Members of another kind are left out and counted.
struct RemoteDocument {
  std::optional<RemoteValues> values;  // nothing: the document is not a JSON object
  std::size_t leftOut = 0;
};

// Reads a document without logging, so that it can run on a worker thread: a large document
// must not hold up a frame.
RemoteDocument ParseRemoteDocument(std::string_view text);

// Takes a read document's values (nothing when it is no JSON object), with one log line naming
// `source` when members were left out. Main thread.
std::optional<RemoteValues> AcceptRemoteDocument(RemoteDocument document, std::string_view source);

}  // namespace vex
