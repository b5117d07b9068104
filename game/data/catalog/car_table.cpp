/*
 * Holds the garage's fixed list of cars and translates between a list position and a car's name.
 * Rows and names are two parallel arrays indexed by position, so a car that moves in one must move
 * in the other. Names are read from the text table at each call, which therefore has to be filled
 * first.
 */
#include "game/data/catalog/car_table.hpp"

#include "engine/core/text_table.hpp"
#include "game/data/data_texts.hpp"

namespace vex {

namespace {

constexpr CurrencyType kCoin = CurrencyType::Coin;
constexpr CurrencyType kGold = CurrencyType::Gold;

// The first number ties a car to its stored keys and differs in every row; position 4 holds 19.
// Reordering rows is possible as long as each car keeps its number, or it would pick up another
// car's stored data.
constexpr std::array<CarRow, CarTable::kCarCount> kRows{{
    {0, kCoin, 0, 50},          {1, kCoin, 5000, 60},        {2, kCoin, 18000, 200},
    {3, kCoin, 29000, 300},     {19, kGold, 310, 300},       {4, kCoin, 55000, 600},
    {15, kCoin, 64000, 600},    {12, kGold, 730, 800},       {5, kCoin, 90000, 1000},
    {21, kCoin, 110000, 800},   {20, kGold, 1200, 1200},     {17, kCoin, 150000, 2000},
    {6, kCoin, 155000, 2000},   {7, kGold, 2150, 2500},      {8, kCoin, 240000, 3000},
    {18, kCoin, 275000, 3300},  {9, kGold, 3200, 3500},      {13, kCoin, 350000, 4000},
    {10, kCoin, 500000, 6000},  {11, kGold, 6500, 8000},     {14, kCoin, 750000, 10000},
    {22, kCoin, 875000, 10000}, {16, kCoin, 1000000, 10000},
}};

// Indexed by position, not by key number: position 4 uses kCar4Name although its row says 19.
constexpr std::array<std::string_view, CarTable::kCarCount> kNameKeys{
    DataTexts::kCar0Name,  DataTexts::kCar1Name,  DataTexts::kCar2Name,  DataTexts::kCar3Name,
    DataTexts::kCar4Name,  DataTexts::kCar5Name,  DataTexts::kCar6Name,  DataTexts::kCar7Name,
    DataTexts::kCar8Name,  DataTexts::kCar9Name,  DataTexts::kCar10Name, DataTexts::kCar11Name,
    DataTexts::kCar12Name, DataTexts::kCar13Name, DataTexts::kCar14Name, DataTexts::kCar15Name,
    DataTexts::kCar16Name, DataTexts::kCar17Name, DataTexts::kCar18Name, DataTexts::kCar19Name,
    DataTexts::kCar20Name, DataTexts::kCar21Name, DataTexts::kCar22Name};

}  // namespace

const std::array<CarRow, CarTable::kCarCount>& CarTable::Rows() {
  return kRows;
}

const std::string& CarTable::Name(int position) {
  // A position outside 0 to 22 throws; -1 turns into a huge index and throws too, so check
  // PositionOf's result first.
  return Texts::Get(kNameKeys.at(static_cast<std::size_t>(position)));
}

int CarTable::PositionOf(const std::string& name) {
  for (int position = 0; position < kCarCount; ++position) {
    if (Name(position) == name) return position;
  }
  return -1;
}

}  // namespace vex
