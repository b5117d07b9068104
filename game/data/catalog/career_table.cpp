/*
 * Holds the career's 100 levels and the rules that go with a level's number: the rating it asks
 * for and the text identifier it is known by. Levels are numbered from 1, while the array is
 * indexed from 0. IdentifierOf and NumberOf are inverses over the valid range, and NumberOf calls
 * IdentifierOf to prove it. Both read the prefix from the text table, so the data texts must be
 * registered before either is used; the rows and the ratings need no set-up.
 */
#include "game/data/catalog/career_table.hpp"

#include <cmath>

#include "engine/core/text_table.hpp"
#include "engine/math/number_text.hpp"
#include "game/data/data_texts.hpp"

namespace vex {

namespace {

// Rows stand in level order, so level n is at index n - 1, and a row moved or inserted must keep
// its first number in step. The fourth value is scaled by the objective: TimeLimit rows hold 1,
// Checkpoint rows 2 to 4, OvertakeChallenge rows 6 to 50 and PointZone rows 2000 to 50000.
// Changing a row's objective therefore means choosing that value anew. The ninth value does not
// follow the level number, as level 29 has 18 and level 30 has 101, but no two rows share one.
constexpr std::array<CareerRow, CareerTable::kLevelCount> kRows{{
    {1, ObjectiveType::Checkpoint, 16, 2, 750, 1, 1, 1, 0, 2, 200, 150, 1, 10},
    {2, ObjectiveType::TimeLimit, 70, 1, 1500, 0, 2, 1, 4, 2, 200, 150, 1, 10},
    {3, ObjectiveType::Checkpoint, 30, 2, 900, 2, 3, 1, 1, 2, 200, 150, 1, 10},
    {4, ObjectiveType::Checkpoint, 26, 2, 1050, 0, 1, 2, 2, 2, 200, 150, 1, 10},
    {5, ObjectiveType::PointZone, 50, 2000, 4000, 2, 2, 2, 50, 4, 300, 200, 1, 10},
    {6, ObjectiveType::Checkpoint, 50, 3, 1200, 1, 1, 1, 3, 2, 300, 200, 1, 10},
    {7, ObjectiveType::OvertakeChallenge, 80, 6, 4000, 0, 3, 1, 5, 5, 400, 250, 1, 10},
    {8, ObjectiveType::PointZone, 60, 3000, 4000, 0, 2, 2, 51, 4, 400, 250, 1, 10},
    {9, ObjectiveType::Checkpoint, 40, 3, 1200, 0, 1, 1, 52, 3, 400, 250, 1, 10},
    {10, ObjectiveType::TimeLimit, 70, 1, 2000, 1, 3, 2, 6, 5, 500, 300, 1, 10},
    {11, ObjectiveType::OvertakeChallenge, 80, 8, 5000, 0, 1, 1, 8, 5, 500, 300, 1, 10},
    {12, ObjectiveType::TimeLimit, 90, 1, 3500, 2, 2, 2, 7, 5, 500, 300, 1, 10},
    {13, ObjectiveType::OvertakeChallenge, 80, 10, 5000, 1, 1, 1, 9, 5, 750, 400, 1, 10},
    {14, ObjectiveType::Checkpoint, 30, 3, 1600, 0, 2, 2, 53, 4, 750, 400, 1, 10},
    {15, ObjectiveType::TimeLimit, 80, 1, 3000, 1, 3, 1, 10, 5, 1000, 600, 1, 10},
    {16, ObjectiveType::PointZone, 60, 7000, 4000, 0, 3, 2, 54, 4, 750, 400, 1, 10},
    {17, ObjectiveType::TimeLimit, 70, 1, 4500, 2, 1, 2, 11, 5, 1000, 600, 1, 10},
    {18, ObjectiveType::PointZone, 55, 8000, 4000, 0, 2, 2, 55, 4, 1000, 600, 1, 10},
    {19, ObjectiveType::OvertakeChallenge, 102, 14, 5000, 1, 1, 1, 12, 5, 1250, 800, 1, 10},
    {20, ObjectiveType::PointZone, 75, 10000, 4000, 0, 1, 2, 56, 4, 1250, 800, 1, 10},
    {21, ObjectiveType::TimeLimit, 95, 1, 6000, 1, 3, 2, 13, 6, 1250, 800, 2, 10},
    {22, ObjectiveType::Checkpoint, 30, 3, 1600, 0, 2, 2, 14, 6, 1500, 1000, 2, 10},
    {23, ObjectiveType::PointZone, 95, 11000, 4000, 2, 1, 2, 57, 6, 1500, 1000, 2, 10},
    {24, ObjectiveType::Checkpoint, 30, 3, 1600, 2, 3, 1, 15, 6, 1500, 1000, 2, 10},
    {25, ObjectiveType::OvertakeChallenge, 90, 14, 2400, 2, 2, 1, 16, 6, 1750, 1250, 2, 10},
    {26, ObjectiveType::TimeLimit, 110, 1, 6500, 0, 1, 1, 19, 6, 2000, 1500, 2, 10},
    {27, ObjectiveType::Checkpoint, 42, 3, 2400, 2, 1, 1, 17, 6, 1750, 1250, 2, 10},
    {28, ObjectiveType::TimeLimit, 120, 1, 6000, 0, 1, 2, 20, 6, 2000, 1500, 2, 10},
    {29, ObjectiveType::Checkpoint, 37, 3, 2400, 1, 2, 2, 18, 6, 1750, 1250, 2, 10},
    {30, ObjectiveType::Checkpoint, 30, 3, 1600, 0, 2, 2, 101, 6, 1700, 1200, 2, 10},
    {31, ObjectiveType::TimeLimit, 100, 1, 6500, 2, 1, 2, 21, 6, 2500, 1750, 2, 10},
    {32, ObjectiveType::PointZone, 120, 14000, 4000, 1, 1, 2, 59, 6, 2500, 1750, 2, 10},
    {33, ObjectiveType::TimeLimit, 125, 1, 6000, 2, 3, 2, 22, 6, 2500, 1750, 2, 10},
    {34, ObjectiveType::PointZone, 125, 14000, 4000, 0, 3, 2, 60, 6, 3000, 2250, 2, 10},
    {35, ObjectiveType::OvertakeChallenge, 110, 16, 1, 1, 1, 1, 23, 6, 3000, 2250, 2, 10},
    {36, ObjectiveType::Checkpoint, 40, 4, 2400, 1, 2, 2, 25, 6, 4000, 2500, 3, 12},
    {37, ObjectiveType::OvertakeChallenge, 110, 16, 2400, 0, 1, 1, 24, 6, 3000, 2250, 2, 10},
    {38, ObjectiveType::PointZone, 130, 16000, 4000, 2, 3, 2, 61, 6, 4000, 2500, 3, 12},
    {39, ObjectiveType::OvertakeChallenge, 180, 17, 1, 0, 1, 1, 26, 6, 4000, 2500, 3, 12},
    {40, ObjectiveType::PointZone, 130, 17000, 4000, 2, 3, 2, 62, 6, 5000, 3000, 3, 12},
    {41, ObjectiveType::OvertakeChallenge, 120, 18, 1, 1, 1, 1, 27, 7, 5000, 3000, 3, 12},
    {42, ObjectiveType::Checkpoint, 44, 4, 2400, 0, 3, 2, 28, 7, 5000, 3000, 3, 12},
    {43, ObjectiveType::PointZone, 130, 20000, 4000, 2, 3, 2, 63, 7, 6000, 4000, 3, 12},
    {44, ObjectiveType::Checkpoint, 43, 4, 2400, 2, 2, 2, 29, 7, 6000, 4000, 3, 12},
    {45, ObjectiveType::PointZone, 130, 22000, 4000, 0, 1, 2, 64, 7, 6000, 4000, 3, 12},
    {46, ObjectiveType::Checkpoint, 42, 4, 2400, 1, 3, 2, 30, 7, 8000, 5000, 3, 12},
    {47, ObjectiveType::TimeLimit, 130, 1, 6000, 0, 2, 2, 31, 7, 8000, 5000, 3, 12},
    {48, ObjectiveType::OvertakeChallenge, 110, 18, 1, 0, 1, 1, 32, 7, 8000, 5000, 4, 14},
    {49, ObjectiveType::PointZone, 150, 24000, 4000, 1, 3, 2, 65, 7, 10000, 6000, 4, 14},
    {50, ObjectiveType::OvertakeChallenge, 150, 20, 1, 2, 1, 1, 33, 7, 10000, 6000, 4, 14},
    {51, ObjectiveType::OvertakeChallenge, 150, 22, 1, 0, 1, 1, 66, 7, 10000, 6000, 4, 14},
    {52, ObjectiveType::PointZone, 175, 37000, 4000, 2, 3, 2, 67, 7, 12500, 8000, 4, 14},
    {53, ObjectiveType::TimeLimit, 160, 1, 7000, 1, 2, 2, 34, 7, 12500, 8000, 4, 14},
    {54, ObjectiveType::OvertakeChallenge, 155, 24, 1, 2, 1, 1, 68, 7, 12500, 8000, 4, 14},
    {55, ObjectiveType::PointZone, 170, 35000, 4000, 2, 1, 2, 69, 7, 15000, 10000, 4, 14},
    {56, ObjectiveType::Checkpoint, 40, 4, 2500, 2, 2, 2, 35, 7, 15000, 10000, 4, 14},
    {57, ObjectiveType::PointZone, 140, 36000, 4000, 0, 3, 2, 70, 7, 15000, 10000, 4, 14},
    {58, ObjectiveType::OvertakeChallenge, 170, 26, 1, 2, 1, 1, 71, 7, 17500, 12500, 4, 14},
    {59, ObjectiveType::TimeLimit, 180, 1, 8000, 1, 1, 1, 36, 7, 17500, 12500, 5, 16},
    {60, ObjectiveType::PointZone, 170, 37000, 4000, 2, 2, 2, 72, 7, 17500, 12500, 5, 16},
    {61, ObjectiveType::OvertakeChallenge, 180, 28, 1, 0, 1, 1, 38, 7, 20000, 15000, 5, 16},
    {62, ObjectiveType::Checkpoint, 46, 4, 2500, 0, 1, 1, 37, 7, 20000, 15000, 5, 16},
    {63, ObjectiveType::OvertakeChallenge, 195, 30, 1, 0, 3, 1, 73, 7, 20000, 15000, 5, 16},
    {64, ObjectiveType::PointZone, 165, 38000, 4000, 2, 2, 2, 74, 7, 25000, 17500, 5, 16},
    {65, ObjectiveType::TimeLimit, 155, 1, 8000, 1, 2, 2, 39, 7, 25000, 17500, 5, 16},
    {66, ObjectiveType::Checkpoint, 46, 4, 2700, 0, 1, 1, 75, 7, 25000, 17500, 5, 16},
    {67, ObjectiveType::TimeLimit, 150, 1, 9000, 1, 1, 2, 40, 7, 30000, 20000, 5, 16},
    {68, ObjectiveType::PointZone, 180, 40000, 4000, 2, 2, 2, 76, 7, 30000, 20000, 5, 16},
    {69, ObjectiveType::TimeLimit, 140, 1, 8000, 2, 2, 1, 41, 7, 30000, 20000, 5, 16},
    {70, ObjectiveType::OvertakeChallenge, 190, 32, 1, 0, 3, 1, 42, 7, 35000, 22500, 5, 16},
    {71, ObjectiveType::Checkpoint, 47, 4, 2900, 1, 2, 2, 44, 7, 35000, 22500, 6, 18},
    {72, ObjectiveType::OvertakeChallenge, 190, 34, 1, 2, 3, 1, 43, 7, 35000, 22500, 6, 18},
    {73, ObjectiveType::Checkpoint, 48, 4, 3000, 1, 3, 1, 45, 7, 40000, 25000, 6, 18},
    {74, ObjectiveType::PointZone, 170, 38000, 4000, 2, 2, 2, 77, 7, 40000, 25000, 6, 18},
    {75, ObjectiveType::Checkpoint, 48, 4, 3000, 0, 1, 2, 46, 7, 40000, 25000, 6, 18},
    {76, ObjectiveType::PointZone, 175, 39000, 4000, 2, 2, 2, 78, 7, 45000, 30000, 6, 18},
    {77, ObjectiveType::OvertakeChallenge, 185, 33, 1, 0, 1, 1, 47, 7, 45000, 30000, 6, 18},
    {78, ObjectiveType::PointZone, 175, 40000, 4000, 2, 2, 2, 79, 7, 50000, 35000, 6, 18},
    {79, ObjectiveType::OvertakeChallenge, 190, 35, 1, 2, 1, 1, 48, 7, 45000, 30000, 6, 18},
    {80, ObjectiveType::TimeLimit, 180, 1, 9000, 2, 3, 2, 49, 7, 50000, 35000, 6, 18},
    {81, ObjectiveType::Checkpoint, 48, 4, 2600, 0, 1, 1, 80, 9, 55000, 35000, 7, 16},
    {82, ObjectiveType::OvertakeChallenge, 190, 36, 1, 0, 1, 1, 81, 9, 55000, 40000, 7, 16},
    {83, ObjectiveType::OvertakeChallenge, 195, 38, 1, 0, 3, 1, 82, 9, 55000, 40000, 7, 16},
    {84, ObjectiveType::PointZone, 185, 42000, 4000, 2, 2, 2, 83, 9, 55000, 40000, 7, 16},
    {85, ObjectiveType::TimeLimit, 160, 1, 8000, 1, 2, 2, 84, 9, 55000, 45000, 7, 16},
    {86, ObjectiveType::Checkpoint, 48, 4, 2700, 0, 1, 1, 85, 9, 55000, 45000, 7, 16},
    {87, ObjectiveType::TimeLimit, 175, 1, 9000, 1, 1, 2, 86, 9, 55000, 45000, 7, 16},
    {88, ObjectiveType::TimeLimit, 150, 1, 9000, 2, 2, 1, 88, 9, 55000, 50000, 7, 16},
    {89, ObjectiveType::PointZone, 200, 45000, 4000, 2, 2, 2, 89, 9, 55000, 50000, 7, 16},
    {90, ObjectiveType::OvertakeChallenge, 210, 40, 1, 0, 3, 1, 90, 9, 55000, 50000, 7, 16},
    {91, ObjectiveType::OvertakeChallenge, 230, 42, 1, 2, 3, 1, 91, 9, 60000, 55000, 8, 18},
    {92, ObjectiveType::Checkpoint, 50, 4, 2800, 1, 2, 2, 92, 9, 60000, 55000, 8, 18},
    {93, ObjectiveType::Checkpoint, 52, 4, 2900, 1, 3, 1, 93, 9, 60000, 55000, 8, 18},
    {94, ObjectiveType::Checkpoint, 53, 4, 3000, 0, 1, 2, 94, 9, 60000, 60000, 8, 18},
    {95, ObjectiveType::PointZone, 210, 46000, 4000, 2, 2, 2, 95, 9, 60000, 60000, 8, 18},
    {96, ObjectiveType::PointZone, 220, 48000, 4000, 2, 2, 2, 96, 9, 60000, 60000, 8, 18},
    {97, ObjectiveType::OvertakeChallenge, 260, 48, 1, 0, 1, 1, 97, 9, 60000, 65000, 8, 18},
    {98, ObjectiveType::OvertakeChallenge, 280, 50, 1, 2, 1, 1, 98, 9, 60000, 65000, 8, 18},
    {99, ObjectiveType::PointZone, 220, 50000, 4000, 2, 2, 2, 99, 9, 60000, 65000, 8, 18},
    {100, ObjectiveType::TimeLimit, 200, 1, 10000, 2, 3, 2, 100, 9, 60000, 70000, 8, 18},
}};

// The rating asked for at level 1, the lower end of the line that RequiredRating draws.
constexpr int kFirstRating = 120;
// How much the rating grows from the first level to the last, not the last rating itself: the
// final level asks for 120 + 450 = 570.
constexpr int kRatingSpan = 450;

}  // namespace

// Gives a reference to constant storage that lives as long as the program, so callers may keep it.
// Take level 30 from index 29.
const std::array<CareerRow, CareerTable::kLevelCount>& CareerTable::Rows() {
  return kRows;
}

// Spreads the ratings evenly from 120 to 570 over the 99 steps between the 100 levels. Level 2
// gives 120 + 450 * 1 / 99 = 124.55, rounded to 125; level 12 gives exactly 170; level 50 gives
// 342.73, rounded to 343. Adding levels to the table keeps both ends and shifts the ratings
// between them. The number is not limited to the table: 0 would give 115.
int CareerTable::RequiredRating(int number) {
  // The cast to double comes before the multiplication and division, so the fraction survives
  // until lround. In whole numbers level 2 would lose its 0.55 and end at 124.
  return static_cast<int>(std::lround(kFirstRating + kRatingSpan * static_cast<double>(number - 1) /
                                                         (kLevelCount - 1)));
}

// Makes the one accepted spelling of a level's identifier: the prefix with the plain decimal
// number right behind it. The number is not checked here, so 0 or 101 also yields a text, but one
// that NumberOf refuses.
std::string CareerTable::IdentifierOf(int number) {
  return Texts::Get(DataTexts::kLevelIdPrefix) + FormatInt(number);
}

// Reads a level number back from its identifier and answers nothing for a text that is not exactly
// one of the table's 100 identifiers. It works in three steps: match the prefix, parse what
// follows, then rebuild the identifier from the number and compare.
std::optional<int> CareerTable::NumberOf(const std::string& identifier) {
  const std::string& prefix = Texts::Get(DataTexts::kLevelIdPrefix);
  // Must come before the substr below, which throws when the text is shorter than the prefix.
  if (!identifier.starts_with(prefix)) return std::nullopt;
  // The view points into the identifier without copying it, which is fine because it is used up
  // within this statement.
  const std::optional<int> number = ParseInt(std::string_view(identifier).substr(prefix.size()));
  // The identifier must be exactly the one the table makes (no sign, no leading zeros).
  if (!number || *number < 1 || *number > kLevelCount || IdentifierOf(*number) != identifier) {
    // The tests before this run left to right: a failed parse stops them before the number is
    // read, and the range is settled before an identifier is built. With the prefix in front, 7
    // passes, 101 fails the range, and 007 parses to 7 but fails the comparison, because the
    // rebuilt text ends in a single 7.
    return std::nullopt;
  }
  // From here the number is between 1 and 100, so number - 1 is a valid index into Rows.
  return number;
}

}  // namespace vex
