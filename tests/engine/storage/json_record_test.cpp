/*
 * Checks how JsonRecord turns structs into JSON text and back. The sample records list their
 * members in a JsonFields() tuple of JSON names and member pointers, and nested records are
 * reached through the members that hold them. Some tests write a record, read the text back and
 * compare. Others feed hand-written text and compare the result with the member defaults, where a
 * default other than zero shows that a member was left alone and not zeroed.
 */
#include "engine/storage/json_record.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <limits>
#include <random>

#include "tests/engine/storage/log_capture.hpp"

namespace vex {
namespace {

// Shaped like the cross-promotion description: arrays of records with their own defaults.
struct Game {
  std::string appID;
  int noOfTimesToShow = 0;
  bool doNotShowAfterClick = true;

  static constexpr auto JsonFields() {
    return std::tuple{JsonField("appID", &Game::appID),
                      JsonField("noOfTimesToShow", &Game::noOfTimesToShow),
                      JsonField("doNotShowAfterClick", &Game::doNotShowAfterClick)};
  }
};

struct PromoFile {
  std::vector<Game> android;
  std::vector<Game> iOS;

  static constexpr auto JsonFields() {
    return std::tuple{JsonField("android", &PromoFile::android), JsonField("iOS", &PromoFile::iOS)};
  }
};

// Shaped like a car's saved loadout and damage: math types, a shared nested record, enums.
enum class Siren { kNone = -1, kPolice = 5 };

struct Tuning {
  bool initialized = false;
  float springForce = 55000.f;
  Color headlightColor{1, 1, 1, 1};

  static constexpr auto JsonFields() {
    return std::tuple{JsonField("initialized", &Tuning::initialized),
                      JsonField("springForce", &Tuning::springForce),
                      JsonField("headlightColor", &Tuning::headlightColor)};
  }
};

struct WheelPose {
  Vector3 wheelPosition;
  Quaternion wheelRotation;

  static constexpr auto JsonFields() {
    return std::tuple{JsonField("wheelPosition", &WheelPose::wheelPosition),
                      JsonField("wheelRotation", &WheelPose::wheelRotation)};
  }
};

struct MeshVerts {
  std::vector<Vector3> meshVerts;

  static constexpr auto JsonFields() {
    return std::tuple{JsonField("meshVerts", &MeshVerts::meshVerts)};
  }
};

struct CarRecord {
  Color paint{1, 1, 1, 0};
  int spoiler = -1;
  Siren siren = Siren::kNone;
  std::string name = "car";
  // std::vector<bool> hands out proxy objects, not bool references, so code that fills elements
  // through a bool& does not compile for it.
  std::vector<bool> lightData;
  std::vector<MeshVerts> meshData;
  std::vector<WheelPose> wheels;
  // Starts non-null, so the tests can write through it at once, and a null after reading can only
  // come from the text.
  std::shared_ptr<Tuning> tuning = std::make_shared<Tuning>();

  // The order of this tuple is the order of the members in the written text, so moving an entry
  // breaks the exact comparison in the first test.
  static constexpr auto JsonFields() {
    return std::tuple{
        JsonField("paint", &CarRecord::paint),         JsonField("spoiler", &CarRecord::spoiler),
        JsonField("siren", &CarRecord::siren),         JsonField("name", &CarRecord::name),
        JsonField("lightData", &CarRecord::lightData), JsonField("meshData", &CarRecord::meshData),
        JsonField("wheels", &CarRecord::wheels),       JsonField("tuning", &CarRecord::tuning)};
  }
};

// No default here is zero, so a refused number (the default stays) can be told apart from one that
// was turned into 0.
struct Numbers {
  std::int32_t count = -7;
  std::uint8_t small = 9;
  float ratio = 0.25f;
  double precise = 0.5;

  static constexpr auto JsonFields() {
    return std::tuple{JsonField("count", &Numbers::count), JsonField("small", &Numbers::small),
                      JsonField("ratio", &Numbers::ratio), JsonField("precise", &Numbers::precise)};
  }
};

// Operator == calls 0.f and -0.f equal and would miss a lost sign; comparing the bit patterns does
// not.
bool SameBits(float a, float b) {
  return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

TEST(JsonRecordTest, WritesMembersInDeclaredOrderWithTheShapesOfMathTypes) {
  CarRecord car;
  car.paint = Color(1, 0.5f, 0.25f, 0);
  car.siren = Siren::kPolice;
  car.lightData = {true, false};
  car.meshData = {MeshVerts{{Vector3(1, 2, 3)}}};
  car.wheels = {WheelPose{Vector3(0, -1, 0), Quaternion(0, 0, 0, 1)}};
  car.tuning->headlightColor = Color(0, 0, 1, 1);

  // Compares the whole text, so it also pins the details: no spaces, whole floats written with
  // ".0", enums as their number (kPolice as 5) and math types as objects with a name for each
  // component.
  EXPECT_EQ(JsonRecord::Write(car),
            R"({"paint":{"r":1.0,"g":0.5,"b":0.25,"a":0.0},"spoiler":-1,"siren":5,"name":"car",)"
            R"("lightData":[true,false],"meshData":[{"meshVerts":[{"x":1.0,"y":2.0,"z":3.0}]}],)"
            R"("wheels":[{"wheelPosition":{"x":0.0,"y":-1.0,"z":0.0},)"
            R"("wheelRotation":{"x":0.0,"y":0.0,"z":0.0,"w":1.0}}],)"
            R"("tuning":{"initialized":false,"springForce":55000.0,)"
            R"("headlightColor":{"r":0.0,"g":0.0,"b":1.0,"a":1.0}}})");
}

TEST(JsonRecordTest, NestedRecordsAndArraysReadBackAsWritten) {
  CarRecord car;
  car.paint = Color(0.1f, 0.2f, 0.3f, 0.4f);
  car.spoiler = 3;
  car.name = "quote \" backslash \\ unicode \u00e9";
  car.lightData = {false, true, true};
  // The second entry has no vertices: it must come back as an empty record in its place, not be
  // dropped from the outer array.
  car.meshData = {MeshVerts{{Vector3(1, 2, 3), Vector3(-4.5f, 0, 1e-7f)}}, MeshVerts{}};
  car.wheels = {WheelPose{Vector3(1, 0, 1), Quaternion(0.1f, 0.2f, 0.3f, 0.9f)}};
  car.tuning->initialized = true;
  car.tuning->springForce = 61234.5f;

  const auto read = JsonRecord::Read<CarRecord>(JsonRecord::Write(car));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->paint, car.paint);
  EXPECT_EQ(read->spoiler, 3);
  EXPECT_EQ(read->name, car.name);
  EXPECT_EQ(read->lightData, car.lightData);
  ASSERT_EQ(read->meshData.size(), 2u);
  EXPECT_EQ(read->meshData[0].meshVerts, car.meshData[0].meshVerts);
  EXPECT_TRUE(read->meshData[1].meshVerts.empty());
  ASSERT_EQ(read->wheels.size(), 1u);
  EXPECT_EQ(read->wheels[0].wheelPosition, car.wheels[0].wheelPosition);
  const Quaternion& rotation = read->wheels[0].wheelRotation;
  // Exact equality on purpose: the text has to carry enough digits to give back the same float.
  EXPECT_EQ(rotation.x, 0.1f);
  EXPECT_EQ(rotation.w, 0.9f);
  ASSERT_TRUE(read->tuning);
  EXPECT_TRUE(read->tuning->initialized);
  EXPECT_EQ(read->tuning->springForce, 61234.5f);
}

TEST(JsonRecordTest, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
  testing::LogCapture log;
  const auto promo = JsonRecord::Read<PromoFile>(
      R"({"android":[{"appID":"a","unknown":{"deep":[1,2]}},{"noOfTimesToShow":3}],"extra":1})");
  ASSERT_TRUE(promo);
  ASSERT_EQ(promo->android.size(), 2u);
  EXPECT_EQ(promo->android[0].appID, "a");
  EXPECT_EQ(promo->android[0].noOfTimesToShow, 0);
  EXPECT_TRUE(promo->android[0].doNotShowAfterClick);  // the record's own default
  EXPECT_EQ(promo->android[1].noOfTimesToShow, 3);
  EXPECT_TRUE(promo->iOS.empty());
  // Neither a missing member nor an unknown name counts as a mistake, so nothing is logged, unlike
  // for a member of the wrong type.
  EXPECT_TRUE(log.Lines().empty());
}

// The seven mistakes are paint, spoiler, name, lightData[1], wheels, tuning.springForce and the x
// of the first vertex. The absent siren and the absent z are not counted. Text is not converted to
// a number, nor a number to a bool.
TEST(JsonRecordTest, MembersOfTheWrongTypeKeepDefaultsWithOneLogLine) {
  testing::LogCapture log;
  const auto car = JsonRecord::Read<CarRecord>(
      R"({"paint":"red","spoiler":"2","name":7,"lightData":[true,1,false],)"
      R"("wheels":{"not":"an array"},"tuning":{"springForce":true,"initialized":true},)"
      R"("meshData":[{"meshVerts":[{"x":"1","y":2}]}]})");
  ASSERT_TRUE(car);
  EXPECT_EQ(car->paint, Color(1, 1, 1, 0));
  EXPECT_EQ(car->spoiler, -1);
  EXPECT_EQ(car->name, "car");
  // The number 1 is no bool, so its element stays false; dropping it instead would shift the later
  // elements to other indexes.
  EXPECT_EQ(car->lightData, (std::vector<bool>{true, false, false}));  // length kept
  EXPECT_TRUE(car->wheels.empty());
  EXPECT_EQ(car->tuning->springForce, 55000.f);
  EXPECT_TRUE(car->tuning->initialized);  // its right-typed neighbour still reads
  ASSERT_EQ(car->meshData.size(), 1u);
  // x is a text and stays 0, y reads as 2, and z is absent and stays 0.
  EXPECT_EQ(car->meshData[0].meshVerts[0], Vector3(0, 2, 0));

  // One line covers the whole read, however many members were wrong, and gives their paths, with
  // dots for members and brackets for indexes.
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].find("7 member(s)"), std::string::npos) << log.Lines()[0];
  EXPECT_NE(log.Lines()[0].find("tuning.springForce"), std::string::npos);
  EXPECT_NE(log.Lines()[0].find("lightData[1]"), std::string::npos);
}

TEST(JsonRecordTest, TextThatIsNoJsonObjectGivesNothing) {
  // Valid JSON is not enough: an array, a number, null or a text at the top is refused as well,
  // and so is anything after the closing brace. In the last text, \xc3 opens a two-byte UTF-8
  // sequence but \x28 cannot continue it.
  for (const std::string text :
       {"", "   ", "garbage", "{", R"({"android":)", "[1,2]", "42", "null", "\"text\"",
        "{\"a\":1} trailing", "\xff\xfe{}", "{\"bad utf8\":\"\xc3\x28\"}"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(JsonRecord::Read<PromoFile>(text));
    EXPECT_FALSE(JsonRecord::ReadTextMap(text));
  }
}

TEST(JsonRecordTest, FloatsReadBackBitForBit) {
  // Edge cases first: both zeros, the ends of the range and the smallest denormal. 16777217 is
  // 2^24 + 1, which a float cannot hold, so that literal is already rounded to 16777216.
  std::vector<float> floats = {0.f,
                               -0.f,
                               0.1f,
                               1.f / 3.f,
                               -123456.789f,
                               std::numeric_limits<float>::max(),
                               std::numeric_limits<float>::lowest(),
                               std::numeric_limits<float>::min(),
                               std::numeric_limits<float>::denorm_min(),
                               16777217.f};
  // The fixed seed gives the same values on every run, so a failure can be repeated.
  std::mt19937 random(12345);
  while (floats.size() < 5000) {
    const float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
    // Random bits can also form infinities and NaNs, which JSON has no number for; they are
    // skipped and the loop goes on to 5000 values.
    if (std::isfinite(value)) floats.push_back(value);
  }
  for (const float value : floats) {
    Numbers numbers;
    numbers.ratio = value;
    const auto read = JsonRecord::Read<Numbers>(JsonRecord::Write(numbers));
    ASSERT_TRUE(read);
    ASSERT_TRUE(SameBits(read->ratio, value)) << JsonRecord::Write(numbers);
  }
  Numbers tenth;
  tenth.ratio = 0.1f;
  // Nine significant digits are enough to tell any two floats apart, and 0.1f needs the ninth
  // here.
  EXPECT_NE(JsonRecord::Write(tenth).find(R"("ratio":0.100000001)"), std::string::npos);
}

TEST(JsonRecordTest, NumbersOutsideTheMembersRangeKeepTheDefault) {
  struct Case {
    std::string text;
    std::int32_t count;
    std::uint8_t small;
  };
  // A whole number written as 5.0 is accepted, but 5.5 and 1e-3 are not rounded. 255 just fits the
  // uint8 and 256 does not; 3000000000 is above the int32 maximum of 2147483647, while the minimum
  // itself still reads. A refused number leaves -7 or 9 in place.
  const std::vector<Case> cases = {
      {R"({"count":5.0,"small":255})", 5, 255},
      {R"({"count":5.5,"small":256})", -7, 9},
      {R"({"count":3000000000,"small":-1})", -7, 9},
      {R"({"count":-2147483648,"small":0})", std::numeric_limits<std::int32_t>::min(), 0},
      {R"({"count":1e300,"small":1e-3})", -7, 9},
  };
  for (const auto& [text, count, small] : cases) {
    SCOPED_TRACE(text);
    const auto read = JsonRecord::Read<Numbers>(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->count, count);
    EXPECT_EQ(read->small, small);
  }
  const auto tooBigForFloat = JsonRecord::Read<Numbers>(R"({"ratio":1e300,"precise":1e300})");
  ASSERT_TRUE(tooBigForFloat);
  // 1e300 is far above the largest float, about 3.4e38, so ratio keeps its default instead of
  // becoming infinity; the double holds it.
  EXPECT_EQ(tooBigForFloat->ratio, 0.25f);
  EXPECT_EQ(tooBigForFloat->precise, 1e300);
}

TEST(JsonRecordTest, BrokenUtf8InATextIsReplacedWhenWritten) {
  Game game;
  // \xff is never valid in UTF-8, and \xc3 lacks the byte that should follow. Each becomes one
  // replacement character, U+FFFD, which is the bytes ef bf bd. The repair has to happen in Write,
  // since Read refuses text with broken UTF-8.
  game.appID = "app\xff\xc3";
  const std::string text = JsonRecord::Write(game);
  const auto read = JsonRecord::Read<Game>(text);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->appID, "app\xef\xbf\xbd\xef\xbf\xbd");
}

TEST(JsonRecordTest, AnEmptySharedRecordIsWrittenAsNullAndReadBackEmpty) {
  CarRecord car;
  // An explicit null differs from a missing member: a fresh CarRecord already owns a Tuning, so
  // Read has to clear the pointer, not keep the default.
  car.tuning = nullptr;
  const std::string text = JsonRecord::Write(car);
  EXPECT_NE(text.find(R"("tuning":null)"), std::string::npos);
  const auto read = JsonRecord::Read<CarRecord>(text);
  ASSERT_TRUE(read);
  EXPECT_FALSE(read->tuning);
}

TEST(JsonRecordTest, AnObjectOfTextsReadsAsAMapWithoutItsOtherValues) {
  const auto texts = JsonRecord::ReadTextMap(
      R"({"utm_source":"game","utm_medium":"","count":3,"nested":{"a":"b"},"list":["x"]})");
  ASSERT_TRUE(texts);
  EXPECT_EQ(*texts,
            (std::map<std::string, std::string>{{"utm_medium", ""}, {"utm_source", "game"}}));
  // An object without texts still gives a map, an empty one, and not the "nothing" that text
  // without an object gives.
  EXPECT_EQ(JsonRecord::ReadTextMap("{}"), (std::map<std::string, std::string>{}));
}

}  // namespace
}  // namespace vex
