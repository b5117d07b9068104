#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace vex {

class Component;

// What a named member of a component takes.
enum class MemberKind { Float, Int, Bool, Text, None };

// A value on its way to a member. Numbers travel as a double, which holds every int exactly;
// the text is only valid during the delivery.
struct MemberValue {
  double number = 0.0;
  bool flag = false;
  std::string_view text;
};

// A settable member or a method of one argument, reached by name (as HUD value channels bind
// their widgets): the kind it takes and a setter that casts the component to its class.
struct BoundMember {
  MemberKind kind = MemberKind::None;
  std::function<void(Component& target, const MemberValue& value)> set;
};

// Public handlers reachable by name, as a scene's buttons and HUD channels name them:
// (class name, member name) -> callable taking the component and an optional text argument.
// Typed members (RegisterMember) are a second table: a delivery through one makes no copy and
// allocates nothing.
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
  // A handler of one whole-number argument; an argument that is no whole number calls nothing
  // and says so in one log line.
  template <class T>
  static void Register(std::string className, std::string member, void (T::*method)(int)) {
    Register(std::move(className), member,
             [method, member](Component& target, std::string_view argument) {
               if (const auto value = WholeNumber(member, argument)) {
                 (static_cast<T&>(target).*method)(*value);
               }
             });
  }

  static const Handler* Find(std::string_view className, std::string_view member);
  // Every registered handler as (class name, member name), in name order.
  static std::vector<std::pair<std::string, std::string>> RegisteredHandlers();
  // Calls `member` on `target` (looked up by the target's class name). False when none is known.
  static bool Invoke(Component& target, std::string_view member, std::string_view argument = {});

  // Setters of one argument: RegisterMember<Text>("Text", "text", &Text::SetText).
  template <class T>
  static void RegisterMember(std::string className, std::string member, void (T::*setter)(float)) {
    AddMember(std::move(className), std::move(member), MemberKind::Float,
              [setter](Component& c, const MemberValue& v) {
                (static_cast<T&>(c).*setter)(static_cast<float>(v.number));
              });
  }
  template <class T>
  static void RegisterMember(std::string className, std::string member, void (T::*setter)(int)) {
    AddMember(std::move(className), std::move(member), MemberKind::Int,
              [setter](Component& c, const MemberValue& v) {
                (static_cast<T&>(c).*setter)(static_cast<int>(v.number));
              });
  }
  template <class T>
  static void RegisterMember(std::string className, std::string member, void (T::*setter)(bool)) {
    AddMember(
        std::move(className), std::move(member), MemberKind::Bool,
        [setter](Component& c, const MemberValue& v) { (static_cast<T&>(c).*setter)(v.flag); });
  }
  template <class T, class Text>
  requires std::is_constructible_v<std::decay_t<Text>, std::string_view>
  static void RegisterMember(std::string className, std::string member, void (T::*setter)(Text)) {
    AddMember(std::move(className), std::move(member), MemberKind::Text,
              [setter](Component& c, const MemberValue& v) {
                (static_cast<T&>(c).*setter)(std::decay_t<Text>(v.text));
              });
  }
  // A plain field: RegisterMember<Gauge>("Gauge", "value", &Gauge::value).
  template <class T, class Field>
  requires(std::is_same_v<Field, float> || std::is_same_v<Field, int> ||
           std::is_same_v<Field, bool>) static void RegisterMember(std::string className,
                                                                   std::string member,
                                                                   Field T::*field) {
    constexpr MemberKind kind = std::is_same_v<Field, float> ? MemberKind::Float
                                : std::is_same_v<Field, int> ? MemberKind::Int
                                                             : MemberKind::Bool;
    AddMember(std::move(className), std::move(member), kind,
              [field](Component& c, const MemberValue& v) {
                if constexpr (kind == MemberKind::Bool) {
                  static_cast<T&>(c).*field = v.flag;
                } else {
                  static_cast<T&>(c).*field = static_cast<Field>(v.number);
                }
              });
  }
  // A method without arguments, delivered as a value-less notification.
  template <class T>
  static void RegisterMember(std::string className, std::string member, void (T::*method)()) {
    AddMember(std::move(className), std::move(member), MemberKind::None,
              [method](Component& c, const MemberValue&) { (static_cast<T&>(c).*method)(); });
  }

  static const BoundMember* FindMember(std::string_view className, std::string_view member);

  static void Clear();

 private:
  // The argument as a whole number; nothing (and one log line naming `member`) when it is not.
  static std::optional<int> WholeNumber(std::string_view member, std::string_view argument);
  static void AddMember(std::string className, std::string member, MemberKind kind,
                        std::function<void(Component&, const MemberValue&)> set);
};

}  // namespace vex
