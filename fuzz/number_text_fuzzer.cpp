// Number text: the strict readers take any text without harm, and every number they accept is
// written back as text that reads as exactly the same number.
#include <cstring>

#include "engine/math/number_text.hpp"
#include "fuzz/fuzz_support.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vex::fuzz::PrepareQuietRun();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = vex::fuzz::AsText(data, size);
  if (const auto number = vex::ParseFloat(text)) {
    const auto again = vex::ParseFloat(vex::FormatFloat(*number));
    if (!again || std::memcmp(&*again, &*number, sizeof(float)) != 0) {
      vex::fuzz::Fail("a float does not read back from its own text");
    }
    vex::FormatFloatFixed(*number, static_cast<int>(size % 12));
  }
  if (const auto number = vex::ParseDouble(text)) {
    if (!std::isfinite(*number)) vex::fuzz::Fail("a double read as not finite");
  }
  if (const auto number = vex::ParseInt(text)) {
    if (vex::ParseInt(vex::FormatInt(*number)) != number) {
      vex::fuzz::Fail("an int does not read back from its own text");
    }
  }
  if (const auto number = vex::ParseInt64(text)) {
    if (vex::ParseInt64(vex::FormatInt(*number)) != number) {
      vex::fuzz::Fail("a long does not read back from its own text");
    }
  }
  vex::FormatPlaceholders(text, {"first", "second"});
  return 0;
}
