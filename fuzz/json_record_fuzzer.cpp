// JSON records and text maps: any text reads without harm, and a record read from it is written
// as text that reads back into the same record.
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/storage/json_field.hpp"
#include "engine/storage/json_record.hpp"
#include "fuzz/fuzz_support.hpp"

namespace {

enum class Kind : std::uint8_t { None, Car, Level };

// Members of every kind a record may hold.
struct Part {
  std::string name;
  float weight = 0.f;
  std::vector<int> counts;

  // Pairs each JSON key with the member it fills; a new member needs an entry here to take part in
  // the round trip.
  static constexpr auto JsonFields() {
    return std::tuple{vex::JsonField("name", &Part::name), vex::JsonField("weight", &Part::weight),
                      vex::JsonField("counts", &Part::counts)};
  }
};

struct Record {
  std::string appID;
  int noOfTimesToShow = 0;
  bool doNotShowAfterClick = true;
  double rating = 0.0;
  std::int64_t micros = 0;
  std::uint32_t seed = 0;
  // Holds only -128 to 127, so a number that fits the wider integer members may not fit here.
  std::int8_t small = 0;
  Kind kind = Kind::None;
  std::vector<std::string> tags;
  std::vector<Part> parts;
  // Null until a value is read into it, so the writer also meets a record with no nested part.
  std::shared_ptr<Part> extra;

  static constexpr auto JsonFields() {
    return std::tuple{vex::JsonField("appID", &Record::appID),
                      vex::JsonField("noOfTimesToShow", &Record::noOfTimesToShow),
                      vex::JsonField("doNotShowAfterClick", &Record::doNotShowAfterClick),
                      vex::JsonField("rating", &Record::rating),
                      vex::JsonField("micros", &Record::micros),
                      vex::JsonField("seed", &Record::seed),
                      vex::JsonField("small", &Record::small),
                      vex::JsonField("kind", &Record::kind),
                      vex::JsonField("tags", &Record::tags),
                      vex::JsonField("parts", &Record::parts),
                      vex::JsonField("extra", &Record::extra)};
  }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vex::fuzz::PrepareQuietRun();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = vex::fuzz::AsText(data, size);
  // The result is dropped: this call only has to survive the text, and it runs whether or not the
  // text is also a record.
  vex::JsonRecord::ReadTextMap(text);
  const auto record = vex::JsonRecord::Read<Record>(text);
  // Refusing the text is a valid outcome; the checks below apply only to text that was accepted.
  if (!record) return 0;
  const std::string written = vex::JsonRecord::Write(*record);
  const auto again = vex::JsonRecord::Read<Record>(written);
  if (!again) vex::fuzz::Fail("a written record does not read back");
  // Compares the two written texts, not the records, which define no equality. The input itself is
  // no yardstick, since its spacing or key order may differ from what Write produces.
  if (vex::JsonRecord::Write(*again) != written) {
    vex::fuzz::Fail("a written record reads back into another record");
  }
  return 0;
}
