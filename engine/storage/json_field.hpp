#pragma once

#include <string_view>
#include <tuple>

namespace vex {

// One member of a JSON record: its name in the text and where it lives in the struct.
//
// A plain struct becomes a JSON record by listing its members, in the order they are written:
//
//   struct Game {
//     std::string appID;
//     int noOfTimesToShow = 0;
//     bool doNotShowAfterClick = true;
//
//     static constexpr auto JsonFields() {
//       return std::tuple{JsonField("appID", &Game::appID),
//                         JsonField("noOfTimesToShow", &Game::noOfTimesToShow),
//                         JsonField("doNotShowAfterClick", &Game::doNotShowAfterClick)};
//     }
//   };
//
// A type that cannot carry the function (one of another module) gets a JsonShape instead.
template <class Owner, class Member>
struct JsonField {
  std::string_view name;
  Member Owner::*member;
};

template <class Owner, class Member>
JsonField(std::string_view, Member Owner::*) -> JsonField<Owner, Member>;

template <class T>
concept DeclaresJsonFields = requires {
  std::tuple_size<decltype(T::JsonFields())>::value;
};

// The member list of a record type. Specialise it for types that cannot declare JsonFields.
template <class T>
struct JsonShape;

template <DeclaresJsonFields T>
struct JsonShape<T> {
  static constexpr auto Fields() { return T::JsonFields(); }
};

// A type that is written as a JSON object of named members.
template <class T>
concept JsonObjectType = requires {
  std::tuple_size<decltype(JsonShape<T>::Fields())>::value;
};

}  // namespace vex
