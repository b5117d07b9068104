// Remote values: any served document reads without harm, and every value it gives reads as a
// number, an integer and a flag without harm.
#include <cmath>

#include "engine/services/config_value.hpp"
#include "engine/services/remote_document.hpp"
#include "fuzz/fuzz_support.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vex::fuzz::PrepareQuietRun();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = vex::fuzz::AsText(data, size);
  const auto values = vex::ReadRemoteDocument(text, "fuzz");
  if (!values) return 0;
  for (const auto& [key, value] : *values) {
    const vex::ConfigValue config(key, value, vex::ValueSource::Remote, "7");
    if (!std::isfinite(config.DoubleValue())) vex::fuzz::Fail("a remote number is not finite");
    config.LongValue();
    config.BoolValue();
  }
  return 0;
}
