/*
 * Loads one JSON object and answers typed questions about it, turning bad input into defaults.
 * Read gets the bytes and leaves parsing to FromText; both keep the file name for later log lines.
 * The getters look a key up through Member: an absent key gives the fallback silently, a present
 * one of the wrong type is logged first, again on each call.
 */
#include "engine/services/settings_file.hpp"

#include "engine/core/log.hpp"
#include "engine/storage/data_files.hpp"

namespace vex {

SettingsFile SettingsFile::Read(std::string_view fileName) {
  if (!DataFiles::Exists(fileName)) {
    SettingsFile empty;
    empty.fileName_ = fileName;
    return empty;
  }
  // The file can exist and still not be readable, so this failure is logged, unlike a missing
  // file.
  auto bytes = DataFiles::ReadAllBytes(fileName);
  if (!bytes) {
    Log::Warning("Settings file {} could not be read; using the defaults", fileName);
    SettingsFile empty;
    empty.fileName_ = fileName;
    return empty;
  }
  return FromText(fileName,
                  std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

SettingsFile SettingsFile::FromText(std::string_view fileName, std::string_view text) {
  SettingsFile settings;
  settings.fileName_ = fileName;
  nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
  if (parsed.is_object()) {
    // root_ starts as an empty object and is replaced only by another object, so Member can search
    // it without checking its kind.
    settings.root_ = std::move(parsed);
  } else {
    Log::Warning("Settings file {} is not a JSON object; using the defaults", fileName);
  }
  return settings;
}

// The pointer leads into root_ and must not outlive this object.
const nlohmann::json* SettingsFile::Member(std::string_view key) const {
  auto found = root_.find(key);
  return found == root_.end() ? nullptr : &*found;
}

void SettingsFile::Refuse(std::string_view key, std::string_view expected) const {
  Log::Warning("Settings file {}: '{}' is not {}; using the default", fileName_, key, expected);
}

std::optional<double> SettingsFile::AnyNumber(std::string_view key) const {
  const nlohmann::json* value = Member(key);
  if (!value) return std::nullopt;
  if (!value->is_number()) {
    Refuse(key, "a number");
    return std::nullopt;
  }
  return value->get<double>();
}

void SettingsFile::RefuseNumber(std::string_view key, double number, double low, double high,
                                bool whole) const {
  // For a whole number from 0 to 10, a value of 2.5 is reported as "is 2.5, not a whole number
  // from 0 to 10".
  Log::Warning("Settings file {}: '{}' is {}, not a{} number from {} to {}; using the default",
               fileName_, key, number, whole ? " whole" : "", low, high);
}

bool SettingsFile::Flag(std::string_view key, bool fallback) const {
  const nlohmann::json* value = Member(key);
  if (!value) return fallback;
  // There is no conversion: 1 or "true" in quotes is refused.
  if (!value->is_boolean()) {
    Refuse(key, "true or false");
    return fallback;
  }
  return value->get<bool>();
}

std::string SettingsFile::Text(std::string_view key, std::string_view fallback) const {
  const nlohmann::json* value = Member(key);
  if (!value) return std::string(fallback);
  if (!value->is_string()) {
    Refuse(key, "a text");
    return std::string(fallback);
  }
  return value->get<std::string>();
}

}  // namespace vex
