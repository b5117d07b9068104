/*
 * Keeps two process-wide tables keyed by class name and member name: handlers that take text and
 * setters that take a typed value. Registering fills them, and a lookup returns a pointer into
 * them, or null for an unknown name. Invoke joins lookup and call for the text handlers, while a
 * typed setter is called by whoever looked it up.
 */
#include "engine/core/handler_registry.hpp"

#include <charconv>
#include <map>

#include "engine/core/component.hpp"
#include "engine/core/log.hpp"
#include "engine/core/singleton.hpp"

namespace vex {
namespace {

using Key = std::pair<std::string, std::string>;

std::map<Key, HandlerRegistry::Handler, std::less<>>& Handlers() {
  // Built on the first call, so registrations made during static initialization find a table.
  static std::map<Key, HandlerRegistry::Handler, std::less<>> handlers;
  return handlers;
}

std::map<Key, BoundMember, std::less<>>& Members() {
  static std::map<Key, BoundMember, std::less<>> members;
  return members;
}

}  // namespace

std::optional<int> HandlerRegistry::WholeNumber(std::string_view member,
                                                std::string_view argument) {
  int value = 0;
  const char* last = argument.data() + argument.size();
  const auto [end, error] = std::from_chars(argument.data(), last, value);
  // The whole text must be used up: "12" gives 12, while "12a" stops at the a, and an empty text
  // or a number beyond int sets the error.
  if (error != std::errc() || end != last) {
    Log::Warning("{} takes a whole number, not {:?}", member, argument);
    return std::nullopt;
  }
  return value;
}

void HandlerRegistry::Register(std::string className, std::string member, Handler handler) {
  Handlers()[{std::move(className), std::move(member)}] = std::move(handler);
}

const HandlerRegistry::Handler* HandlerRegistry::Find(std::string_view className,
                                                      std::string_view member) {
  // Map entries don't move, so the returned pointer outlives later registrations, until Clear.
  auto it = Handlers().find(Key{std::string(className), std::string(member)});
  return it == Handlers().end() ? nullptr : &it->second;
}

std::vector<std::pair<std::string, std::string>> HandlerRegistry::RegisteredHandlers() {
  std::vector<std::pair<std::string, std::string>> names;
  names.reserve(Handlers().size());
  for (const auto& entry : Handlers()) names.push_back(entry.first);
  return names;
}

bool HandlerRegistry::Invoke(Component& target, std::string_view member,
                             std::string_view argument) {
  // Only the target's dynamic class is looked up; no base class is tried.
  const std::string className = ShortTypeName(typeid(target));
  const Handler* handler = Find(className, member);
  if (!handler) {
    Log::Warning("{} has no handler named {}", className, member);
    return false;
  }
  (*handler)(target, argument);
  // True says the handler was called, not that it accepted the argument.
  return true;
}

void HandlerRegistry::AddMember(std::string className, std::string member, MemberKind kind,
                                std::function<void(Component&, const MemberValue&)> set) {
  Members()[{std::move(className), std::move(member)}] = BoundMember{kind, std::move(set)};
}

const BoundMember* HandlerRegistry::FindMember(std::string_view className,
                                               std::string_view member) {
  auto it = Members().find(Key{std::string(className), std::string(member)});
  return it == Members().end() ? nullptr : &it->second;
}

void HandlerRegistry::Clear() {
  Handlers().clear();
  Members().clear();
}

}  // namespace vex
