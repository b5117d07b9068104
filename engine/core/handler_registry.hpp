#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vex {

class Component;

// Public handlers reachable by name, as a scene's buttons and HUD channels name them:
// (class name, member name) -> callable taking the component and an optional text argument.
class HandlerRegistry {
 public:
  using Handler = std::function<void(Component& target, std::string_view argument)>;

  static void Register(std::string className, std::string member, Handler handler);
  // Typed helper: Register<HomeManager>("HomeManager", "SelectMode", &HomeManager::SelectMode).
  template <class T>
  static void Register(std::string className, std::string member, void (T::*method)()) {
    Register(
        std::move(className), std::move(member),
        [method](Component& target, std::string_view) { (static_cast<T&>(target).*method)(); });
  }

  static const Handler* Find(std::string_view className, std::string_view member);
  // Calls `member` on `target` (looked up by the target's class name). False when none is known.
  static bool Invoke(Component& target, std::string_view member, std::string_view argument = {});
  static void Clear();
};

}  // namespace vex
