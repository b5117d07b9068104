/*
 * Buys, applies, previews and reverts body and rim colours, and checks the car record, the
 * balance, the buttons and the stored values together. Two ways of counting meet here: a colour
 * index starts at 0, while a slot keeps 0 for the car's own finish, so colour index 2 is slot 3.
 * Body colours are unlocked for one car and rim colours for the whole roster. A car has to be
 * shown before the paint tabs are used.
 */
#include "game/garage/car_paint_shop.hpp"

#include <gtest/gtest.h>

#include "tests/game/garage/workshop_fixture.hpp"

namespace vex::testing {
namespace {

using namespace WorkshopTexts;

ColorArrays Finish(float shade) {
  ColorArrays finish;
  finish.BodyColor_A = Color{shade, 0.f, 0.f, 1.f};
  return finish;
}

class CarPaintShopTest : public WorkshopTest {
 protected:
  void SetUp() override {
    WorkshopTest::SetUp();
    paint = GameObject::Create("Paint")->AddComponent<CarPaintShop>();
    // With 20 entries per finish the shades run from 0 to 0.19, 0.3 to 0.49 and 0.6 to 0.79. No
    // two entries look alike, and the default at 0.99 differs from them all.
    for (int i = 0; i < CarColorsScriptable::kPerFinish; ++i) {
      paint->bodyColor.Solid.push_back(Finish(0.01f * static_cast<float>(i)));
      paint->bodyColor.Metallic.push_back(Finish(0.3f + 0.01f * static_cast<float>(i)));
      paint->bodyColor.Matte.push_back(Finish(0.6f + 0.01f * static_cast<float>(i)));
    }
    paint->defaultBodyColor.assign(CarPrefabs::kCarCount, Finish(0.99f));
    paint->defaultRimColor.assign(CarPrefabs::kCarCount, Color{0.5f, 0.5f, 0.5f, 1.f});
    // One entry more than there are colours, because entry 0 belongs to the car's own finish. The
    // rim list below is sized the same way.
    paint->isUnlockedBodyColor.assign(CarColorsScriptable::kColors + 1, false);
    paint->rimColorList = {Color::White(), Color::Black(), Color{1, 0, 0, 1}, Color{0, 1, 0, 1}};
    paint->isUnlockedRimColor.assign(paint->rimColorList.size() + 1, false);
    // The buttons are real objects because the tests read from their active state which one the
    // shop is showing.
    for (Ref<GameObject>* button : {&paint->bodyColorBuyButton, &paint->bodyColorApplyButton,
                                    &paint->bodyColorAppliedButton, &paint->rimColorBuyButton}) {
      *button = Ref<GameObject>(GameObject::Create("Button"));
    }
    screen->paintShop = Ref<CarPaintShop>(paint);
  }
  // Destroys the previous car immediately, so that two cars are never in the scene together, then
  // loads the locks, which depend on the car being shown.
  void ShowCar(int rosterIndex) {
    if (car) Object::DestroyImmediate(&car->GetGameObject());
    Show(rosterIndex);
    paint->CarColorUIUpadte();  // the paint tab redraws its locks for the shown car
    paint->LoadRimColorLocks();
  }
  bool Shown(const Ref<GameObject>& object) const { return object->IsActiveSelf(); }

  CarPaintShop* paint = nullptr;
};

TEST_F(CarPaintShopTest, FinishIndicesMapOntoTheirTables) {
  const CarColorsScriptable& table = paint->bodyColor;
  EXPECT_EQ(table.GetColor(0), &table.Solid[0]);
  EXPECT_EQ(table.GetColor(19), &table.Solid[19]);
  EXPECT_EQ(table.GetColor(20), &table.Metallic[0]);
  EXPECT_EQ(table.GetColor(40), &table.Matte[0]);
  EXPECT_EQ(table.GetColor(59), &table.Matte[19]);
  // Three finishes of 20 end at index 59, so 60 and -1 are the nearest indices outside; both give
  // null rather than a neighbouring entry.
  EXPECT_EQ(table.GetColor(60), nullptr);
  EXPECT_EQ(table.GetColor(-1), nullptr);
}

TEST_F(CarPaintShopTest, BodyColoursAreBoughtPerCarAndRimColoursForEveryCar) {
  Given(2000, 0);
  ShowCar(0);
  paint->OnColorTabClicked();
  EXPECT_TRUE(paint->isUnlockedBodyColor[0]) << "the car's own finish is always there";
  paint->OnBodyColorSlotClick(2);  // slot 3
  EXPECT_TRUE(Shown(paint->bodyColorBuyButton));
  // The record takes the palette on the click, before anything is paid.
  EXPECT_EQ(Record(0).GetPalette(), paint->bodyColor.GetColor(2)) << "previewed";
  paint->BuyBodyColor();
  EXPECT_EQ(Cash(), 1500);
  EXPECT_EQ(Spent(), 500);
  // The record keeps the colour index 2, while the shop and the store keep the slot 3.
  EXPECT_EQ(Record(0).GetBodyColorIndex(), 2);
  EXPECT_EQ(paint->AppliedBodySlot(), 3);
  EXPECT_EQ(StoredInt(kAppliedBodyKey, 0), 3);
  EXPECT_TRUE(Shown(paint->bodyColorAppliedButton));
  // A purchase has to be written out at once, so that neither the payment nor the colour can be
  // lost on its own.
  EXPECT_FALSE(KeyValueStore::Instance().HasPendingChanges());

  paint->OnRimTabClicked();
  // Unlike the body click, which takes a colour index, the rim click takes the slot itself: 3
  // means rimColorList[2].
  paint->OnRimColorSlotClick(3);
  EXPECT_TRUE(Shown(paint->rimColorBuyButton));
  paint->BuyRimColor();
  EXPECT_EQ(Cash(), 1000);
  EXPECT_EQ(Record(0).GetPaintColor(), paint->rimColorList[2]);
  EXPECT_EQ(StoredInt(kAppliedRimKey, 0), 3);

  ShowCar(1);
  EXPECT_FALSE(paint->isUnlockedBodyColor[3]) << "a body colour belongs to its car";
  EXPECT_TRUE(paint->isUnlockedRimColor[3]) << "a rim colour is every car's";
  // One short of the price of 500. Click 4 selects slot 5, which must stay locked.
  Given(499, 0);
  paint->OnColorTabClicked();
  paint->OnBodyColorSlotClick(4);
  paint->BuyBodyColor();
  EXPECT_EQ(Cash(), 499) << "not enough cash buys nothing";
  EXPECT_FALSE(paint->isUnlockedBodyColor[5]);
  paint->RevertBodyColorPreview();
  EXPECT_EQ(Record(1).GetPalette(), &paint->defaultBodyColor[1]) << "an unbought colour reverts";
}

// Damaged stored slots and colour indices show the car's own colours and are rewritten.
TEST_F(CarPaintShopTest, StoredSlotsOutsideTheirTablesReadAsTheDefault) {
  KeyValueStore& store = KeyValueStore::Instance();
  // The suffix "0" is the roster index. Slot 99 lies above the table, -4 below it, and colour
  // index 75 is past the last index, 59.
  store.SetInt(Texts::Get(kAppliedBodyKey) + "0", 99);
  store.SetInt(Texts::Get(kAppliedRimKey) + "0", -4);
  Record(0).SetBodyColorIndex(75);
  ShowCar(0);
  // The preview resets the record's colour index; the two tab clicks below read the damaged slots
  // and store 0 in their place.
  paint->PreviewApplied();
  EXPECT_EQ(Record(0).GetBodyColorIndex(), CarRecord::kNoBodyColor);
  EXPECT_EQ(Record(0).GetPalette(), &paint->defaultBodyColor[0]);
  paint->OnColorTabClicked();
  paint->OnRimTabClicked();
  EXPECT_EQ(paint->AppliedBodySlot(), 0);
  EXPECT_EQ(paint->AppliedRimSlot(), 0);
  EXPECT_EQ(StoredInt(kAppliedBodyKey, 0), 0);
  EXPECT_EQ(StoredInt(kAppliedRimKey, 0), 0);
  // One warning for each damaged value: the body slot, the rim slot and the colour index.
  EXPECT_EQ(WarningsContaining("outside"), 3);
  // Index 70 is beyond the 60 body colours and slot 9 beyond the four rim colours, so neither
  // click may move the selection.
  paint->OnBodyColorSlotClick(70);
  paint->OnRimColorSlotClick(9);
  EXPECT_EQ(paint->SelectedBodySlot(), 0) << "a slot outside the table is ignored";
  EXPECT_EQ(paint->SelectedRimSlot(), 0);
}

}  // namespace
}  // namespace vex::testing
