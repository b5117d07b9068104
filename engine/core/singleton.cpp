/*
 * Demangles a runtime type name and keeps only what follows the last "::".
 */
#include "engine/core/singleton.hpp"

#include <cxxabi.h>

#include <cstdlib>

namespace vex {

std::string ShortTypeName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  // The demangler allocates with malloc; after a failure this frees null, which does nothing.
  std::free(demangled);
  if (auto colons = name.rfind("::"); colons != std::string::npos) name = name.substr(colons + 2);
  return name;
}

}  // namespace vex
