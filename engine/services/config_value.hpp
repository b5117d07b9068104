#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vex {

enum class ValueSource { Static, Default, Remote };

// One remote-configuration value, read as the form the caller expects. A value that does not
// read as that form falls back to the key's in-app default (or the form's zero when the default
// does not read either) with one log line.
class ConfigValue {
 public:
  ConfigValue() = default;
  ConfigValue(std::string key, std::string text, ValueSource source,
              std::optional<std::string> defaultText);

  const std::string& StringValue() const { return text_; }
  double DoubleValue() const;
  std::int64_t LongValue() const;
  // "true", "1", "yes", "on" (any case) read as true; "false", "0", "no", "off", "" as false.
  bool BoolValue() const;
  ValueSource Source() const { return source_; }

  static std::optional<double> ReadDouble(const std::string& text);
  static std::optional<std::int64_t> ReadLong(const std::string& text);
  static std::optional<bool> ReadBool(const std::string& text);

 private:
  template <class T>
  T Read(std::optional<T> (*reader)(const std::string&), const char* form) const;

  std::string key_;
  std::string text_;
  ValueSource source_ = ValueSource::Static;
  std::optional<std::string> defaultText_;
};

}  // namespace vex
