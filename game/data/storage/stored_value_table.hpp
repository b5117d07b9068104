#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "game/data/storage/value_store.hpp"

// The building blocks of a table of stored values: a class lists each value it keeps once, as a
// row of a macro table (name, type, default, key, exchange, access), and its accessors, its
// export and its import are made from that list.
//
// - Type is one of int, float, bool (a flag), std::int64_t (a long) and std::string.
// - Exchange says how the value travels in a progress snapshot (see `StoredExchange`).
// - Access says which accessors the table makes, `Get<Name>` and `Set<Name>`:
//     Plain    both; the getter reads the value or its default, the setter writes it;
//     OwnGet   the setter only: the class declares and writes a getter of its own;
//     OwnSet   the getter only: the class declares and writes a setter of its own;
//     Own      neither: both accessors have rules of their own;
//     SetOnly  the setter only, and the value has no getter.

namespace vex {

enum class StoredExchange {
  kExported,           // exported; its record is required by an import (a text's is optional)
  kImportedIfPresent,  // not exported; an import takes its record when there is one
  kNotExchanged,       // neither exported nor imported
};

// How an accessor takes a value of `T`.
template <class T>
using StoredParam = std::conditional_t<std::is_same_v<T, std::string>, const std::string&, T>;

// The typed read and write of the value store for each type a table may hold.
template <class T>
T ReadStored(const std::string& key, StoredParam<T> fallback) {
  if constexpr (std::is_same_v<T, bool>) {
    return ValueStore::GetFlag(key, fallback);
  } else if constexpr (std::is_same_v<T, int>) {
    return ValueStore::GetInt(key, fallback);
  } else if constexpr (std::is_same_v<T, float>) {
    return ValueStore::GetFloat(key, fallback);
  } else if constexpr (std::is_same_v<T, std::int64_t>) {
    return ValueStore::GetLong(key, fallback);
  } else {
    static_assert(std::is_same_v<T, std::string>, "a stored value is a number, a flag or a text");
    return ValueStore::GetText(key, fallback);
  }
}

template <class T>
void WriteStored(const std::string& key, StoredParam<T> value) {
  if constexpr (std::is_same_v<T, bool>) {
    ValueStore::SetFlag(key, value);
  } else if constexpr (std::is_same_v<T, int>) {
    ValueStore::SetInt(key, value);
  } else if constexpr (std::is_same_v<T, float>) {
    ValueStore::SetFloat(key, value);
  } else if constexpr (std::is_same_v<T, std::int64_t>) {
    ValueStore::SetLong(key, value);
  } else {
    static_assert(std::is_same_v<T, std::string>, "a stored value is a number, a flag or a text");
    ValueStore::SetText(key, value);
  }
}

}  // namespace vex

// Declarations of a row's accessors inside the class: VEX_STORED_DECLARE(Name, Type, Access).
#define VEX_STORED_DECLARE(Name, Type, Access) \
  VEX_STORED_DECLARE_GET_##Access(Name, Type) VEX_STORED_DECLARE_SET_##Access(Name, Type)
#define VEX_STORED_DECLARE_GET_Plain(Name, Type) Type Get##Name() const;
#define VEX_STORED_DECLARE_GET_OwnSet(Name, Type) Type Get##Name() const;
#define VEX_STORED_DECLARE_GET_OwnGet(Name, Type)
#define VEX_STORED_DECLARE_GET_Own(Name, Type)
#define VEX_STORED_DECLARE_GET_SetOnly(Name, Type)
#define VEX_STORED_DECLARE_SET_Plain(Name, Type) void Set##Name(::vex::StoredParam<Type> value);
#define VEX_STORED_DECLARE_SET_OwnGet(Name, Type) void Set##Name(::vex::StoredParam<Type> value);
#define VEX_STORED_DECLARE_SET_SetOnly(Name, Type) void Set##Name(::vex::StoredParam<Type> value);
#define VEX_STORED_DECLARE_SET_OwnSet(Name, Type)
#define VEX_STORED_DECLARE_SET_Own(Name, Type)

// Definitions of a row's accessors: VEX_STORED_DEFINE(Class, Name, Type, Default, KeyText,
// Access), where `KeyText` is an expression that gives the key's text inside a member function.
#define VEX_STORED_DEFINE(Class, Name, Type, Default, KeyText, Access) \
  VEX_STORED_DEFINE_GET_##Access(Class, Name, Type, Default, KeyText)  \
      VEX_STORED_DEFINE_SET_##Access(Class, Name, Type, KeyText)
#define VEX_STORED_DEFINE_GET_Plain(Class, Name, Type, Default, KeyText) \
  Type Class::Get##Name() const {                                        \
    return ::vex::ReadStored<Type>(KeyText, Default);                    \
  }
#define VEX_STORED_DEFINE_GET_OwnSet VEX_STORED_DEFINE_GET_Plain
#define VEX_STORED_DEFINE_GET_OwnGet(Class, Name, Type, Default, KeyText)
#define VEX_STORED_DEFINE_GET_Own(Class, Name, Type, Default, KeyText)
#define VEX_STORED_DEFINE_GET_SetOnly(Class, Name, Type, Default, KeyText)
#define VEX_STORED_DEFINE_SET_Plain(Class, Name, Type, KeyText) \
  void Class::Set##Name(::vex::StoredParam<Type> value) {       \
    ::vex::WriteStored<Type>(KeyText, value);                   \
  }
#define VEX_STORED_DEFINE_SET_OwnGet VEX_STORED_DEFINE_SET_Plain
#define VEX_STORED_DEFINE_SET_SetOnly VEX_STORED_DEFINE_SET_Plain
#define VEX_STORED_DEFINE_SET_OwnSet(Class, Name, Type, KeyText)
#define VEX_STORED_DEFINE_SET_Own(Class, Name, Type, KeyText)
