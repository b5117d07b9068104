#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace vex {

// The settings of one service stand-in: a JSON object in a file of the data folder, written by
// a tester or a test. A missing file means "all defaults" silently; a file that is not a JSON
// object, or a member of the wrong type, gets one log line and the default.
class SettingsFile {
 public:
  static SettingsFile Read(std::string_view fileName);
  static SettingsFile FromText(std::string_view fileName, std::string_view text);

  double Number(std::string_view key, double fallback) const;
  bool Flag(std::string_view key, bool fallback) const;
  std::string Text(std::string_view key, std::string_view fallback) const;

 private:
  const nlohmann::json* Member(std::string_view key) const;
  void Refuse(std::string_view key, std::string_view expected) const;

  std::string fileName_;
  nlohmann::json root_ = nlohmann::json::object();
};

}  // namespace vex
