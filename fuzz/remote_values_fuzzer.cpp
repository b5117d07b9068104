// Remote values: any served document reads without harm, and every value it gives reads in
// every form the engine and the game ask of it without harm.
#include <cmath>

#include "engine/services/config_value.hpp"
#include "engine/services/remote_document.hpp"
#include "fuzz/fuzz_support.hpp"
#include "game/ads/remote_values.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vex::fuzz::PrepareQuietRun();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = vex::fuzz::AsText(data, size);
  const auto values = vex::ParseRemoteDocument(text).values;
  if (!values) return 0;
  for (const auto& [key, value] : *values) {
    const vex::ConfigValue config(key, value, vex::ValueSource::Remote, "7");
    if (!std::isfinite(config.DoubleValue())) vex::fuzz::Fail("a remote number is not finite");
    config.LongValue();
    config.BoolValue();
    vex::RemoteForms::Number(value);
    vex::RemoteForms::Boolean(value);
    vex::RemoteForms::WholeInteger(value);
    if (const auto parts = vex::RemoteForms::Parts(value, 2); parts && parts->size() < 2) {
      vex::fuzz::Fail("a split remote value has fewer parts than asked for");
    }
  }
  return 0;
}
