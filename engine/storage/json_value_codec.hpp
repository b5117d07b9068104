#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/storage/json_field.hpp"

namespace vex {

// Where a value sits in the record being read ("android[2].appID"), for the log. Built on the
// stack while reading; turned into text only when something is wrong.
struct JsonReadPath {
  const JsonReadPath* parent = nullptr;
  std::string_view member;
  std::size_t index = 0;
  bool isElement = false;

  JsonReadPath Member(std::string_view name) const { return {this, name, 0, false}; }
  JsonReadPath Element(std::size_t at) const { return {this, {}, at, true}; }
  std::string ToString() const;
};

// The members that one read found with a value of the wrong type.
class JsonReadReport {
 public:
  void WrongType(const JsonReadPath& path) { wrongMembers_.push_back(path.ToString()); }
  const std::vector<std::string>& WrongMembers() const { return wrongMembers_; }

 private:
  std::vector<std::string> wrongMembers_;
};

// Turns the values a JSON record may hold into JSON and back: bool, integers and enums (as
// numbers), float and double, std::string, std::vector of any of these, std::shared_ptr of a
// record (null when empty) and records (types with a JsonShape).
class JsonValueCodec {
 public:
  template <class T>
  static nlohmann::ordered_json Write(const T& value);

  // Fills `out` from `json`. False when `json` is of the wrong type for T: `out` is then left
  // as it was. Inside records and arrays, wrongly typed parts are reported and keep defaults.
  template <class T>
  static bool Read(const nlohmann::json& json, T& out, const JsonReadPath& path,
                   JsonReadReport& report);

 private:
  template <class T>
  struct IsVector : std::false_type {};
  template <class T, class A>
  struct IsVector<std::vector<T, A>> : std::true_type {};
  template <class T>
  struct IsSharedPtr : std::false_type {};
  template <class T>
  struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

  // The float as a double that JSON prints with nine significant digits: enough for every
  // float to read back exactly, without the noise digits of the float's exact double value.
  static double FloatForText(float value);
  // Whether `number` rounds to a finite T. The nine-digit text of the largest float reads as a
  // double a little above it, which still rounds down to it.
  template <class T>
  static bool FitsIn(double number) {
    if constexpr (std::is_same_v<T, float>) return std::abs(number) < kFloatOverflowThreshold;
    return true;
  }
  // 2^128 - 2^103: halfway between the largest float and the next power of two.
  static constexpr double kFloatOverflowThreshold = 3.4028235677973366e38;
  static bool ReadInteger(const nlohmann::json& json, std::int64_t& out);
  static bool ReadUnsigned(const nlohmann::json& json, std::uint64_t& out);
};

template <class T>
nlohmann::ordered_json JsonValueCodec::Write(const T& value) {
  if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
    return value;
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<std::underlying_type_t<T>>(value);
  } else if constexpr (std::is_integral_v<T>) {
    return value;
  } else if constexpr (std::is_same_v<T, float>) {
    return FloatForText(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    return value;
  } else if constexpr (IsVector<T>::value) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const typename T::value_type& element : value) array.push_back(Write(element));
    return array;
  } else if constexpr (IsSharedPtr<T>::value) {
    return value ? Write(*value) : nlohmann::ordered_json(nullptr);
  } else {
    static_assert(JsonObjectType<T>, "not a type a JSON record can hold");
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    std::apply(
        [&](const auto&... field) {
          ((object[std::string(field.name)] = Write(value.*(field.member))), ...);
        },
        JsonShape<T>::Fields());
    return object;
  }
}

template <class T>
bool JsonValueCodec::Read(const nlohmann::json& json, T& out, const JsonReadPath& path,
                          JsonReadReport& report) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!json.is_boolean()) return false;
    out = json.get<bool>();
    return true;
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!json.is_string()) return false;
    out = json.get_ref<const std::string&>();
    return true;
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> number{};
    if (!Read(json, number, path, report)) return false;
    out = static_cast<T>(number);
    return true;
  } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
    std::int64_t number = 0;
    if (!ReadInteger(json, number) || !std::in_range<T>(number)) return false;
    out = static_cast<T>(number);
    return true;
  } else if constexpr (std::is_integral_v<T>) {
    std::uint64_t number = 0;
    if (!ReadUnsigned(json, number) || !std::in_range<T>(number)) return false;
    out = static_cast<T>(number);
    return true;
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!json.is_number()) return false;
    const double number = json.get<double>();
    if (!FitsIn<T>(number)) return false;
    out = static_cast<T>(number);
    return true;
  } else if constexpr (IsVector<T>::value) {
    if (!json.is_array()) return false;
    T elements;
    elements.reserve(json.size());
    for (std::size_t at = 0; at < json.size(); ++at) {
      typename T::value_type element{};
      const JsonReadPath elementPath = path.Element(at);
      if (!Read(json[at], element, elementPath, report)) report.WrongType(elementPath);
      elements.push_back(std::move(element));
    }
    out = std::move(elements);
    return true;
  } else if constexpr (IsSharedPtr<T>::value) {
    if (json.is_null()) {
      out = nullptr;
      return true;
    }
    auto record = std::make_shared<typename T::element_type>();
    if (!Read(json, *record, path, report)) return false;
    out = std::move(record);
    return true;
  } else {
    static_assert(JsonObjectType<T>, "not a type a JSON record can hold");
    if (!json.is_object()) return false;
    std::apply(
        [&](const auto&... field) {
          const auto readField = [&](const auto& oneField) {
            const auto found = json.find(oneField.name);
            if (found == json.end()) return;  // missing: the member keeps its default
            const JsonReadPath memberPath = path.Member(oneField.name);
            if (!Read(*found, out.*(oneField.member), memberPath, report)) {
              report.WrongType(memberPath);
            }
          };
          (readField(field), ...);
        },
        JsonShape<T>::Fields());
    return true;
  }
}

}  // namespace vex
