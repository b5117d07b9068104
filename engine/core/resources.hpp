#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/log.hpp"

namespace vex {

// Packaged data assets (vehicle settings, ground tables, content lists, clips), registered by
// name with a function that makes them. Each is made once, on its first load, and shared after.
// Loading a name nobody registered logs and answers nullptr.
class Resources {
 public:
  template <class T>
  static void Register(std::string name, std::function<std::shared_ptr<T>()> make) {
    Makers()[Key{typeid(T), std::move(name)}] =
        [make = std::move(make)]() -> std::shared_ptr<void> { return make(); };
  }

  template <class T>
  static std::shared_ptr<T> Load(std::string_view name) {
    const Key key{typeid(T), std::string(name)};
    if (auto cached = Cache().find(key); cached != Cache().end())
      return std::static_pointer_cast<T>(cached->second);
    auto maker = Makers().find(key);
    if (maker == Makers().end()) {
      Log::Warning("no resource \"{}\" of that kind", name);
      return nullptr;
    }
    auto made = maker->second();
    Cache()[key] = made;
    return std::static_pointer_cast<T>(made);
  }

  template <class T>
  static bool Has(std::string_view name) {
    return Makers().contains(Key{typeid(T), std::string(name)});
  }

  // Drops the cache, so the next load makes fresh copies; registrations stay.
  static void UnloadUnusedAssets() { Cache().clear(); }
  static void Clear() {
    Cache().clear();
    Makers().clear();
  }

 private:
  using Key = std::pair<std::type_index, std::string>;
  static std::map<Key, std::function<std::shared_ptr<void>()>>& Makers() {
    static std::map<Key, std::function<std::shared_ptr<void>()>> makers;
    return makers;
  }
  static std::map<Key, std::shared_ptr<void>>& Cache() {
    static std::map<Key, std::shared_ptr<void>> cache;
    return cache;
  }
};

}  // namespace vex
