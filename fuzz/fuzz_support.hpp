#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/core/application.hpp"
#include "engine/core/log.hpp"

namespace vex::fuzz {

// Every refused input logs a line, which would drown the fuzzer's own report; and readers that
// go through the data folder get one of the run's own, removed at exit.
inline void PrepareQuietRun() {
  Log::SetSilenced(true);
  static const std::filesystem::path folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "vexroad-fuzz-XXXXXX").string();
    const char* made = mkdtemp(pattern.data());
    if (!made) std::abort();
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(folder, ignored);
    });
    return std::filesystem::path(made);
  }();
  Application::SetPersistentDataPath(folder);
}

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

inline std::span<const std::uint8_t> AsBytes(const std::uint8_t* data, std::size_t size) {
  return {data, size};
}

// A property the reader promises does not hold: a finding, reported like a crash.
[[noreturn]] inline void Fail(const char* what) {
  std::fprintf(stderr, "fuzz finding: %s\n", what);
  std::abort();
}

}  // namespace vex::fuzz
