#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/static_state.hpp"
#include "engine/core/text_table.hpp"
#include "engine/storage/key_value_store.hpp"
#include "game/data/progress/car_record.hpp"
#include "game/data/progress/lifetime_stats.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/garage/car_work_shop_ui.hpp"
#include "game/garage/garage_texts.hpp"
#include "game/garage/workshop_texts.hpp"
#include "game/prefabs/car_prefabs.hpp"
#include "game/race/car/car_tuning.hpp"
#include "game/race/car/player_car.hpp"
#include "game/race/common/physics_layers.hpp"
#include "game/race/common/race_texts.hpp"
#include "tests/game/race/car/car_fixture.hpp"
#include "tests/support/temp_dir.hpp"

namespace vex::testing {

// What the workshop asks of the car browser, recorded.
struct RecordingBrowser : WorkshopCarBrowser {
  void SelectCar(int rosterIndex) override { selected.push_back(rosterIndex); }
  void SetLockIcon() override { ++lockRedraws; }
  void RefreshUpgradeIcon(int) override {}
  void AnimateOwnedButtons() override { ++ownedAnimations; }
  void RefreshOwnedSlots() override { ++ownedRedraws; }
  std::vector<int> selected;
  int lockRedraws = 0, ownedAnimations = 0, ownedRedraws = 0;
};

struct RecordingNavigation : WorkshopNavigation {
  void OpenNitroShop() override { ++shopOpened; }
  void OpenGarage() override { ++garageOpened; }
  int shopOpened = 0, garageOpened = 0;
};

// A workshop screen in a garage scene, with the catalog's cars built as the browser would show
// them and the real store file in a temporary folder.
class WorkshopTest : public CarTest {
 protected:
  void SetUp() override {
    CarTest::SetUp();
    LevelCatalog::Instance().InitializeCatalog();
    screen = GameObject::Create("Workshop")->AddComponent<CarWorkShopUi>();
    screen->browser = &browser;
    screen->navigation = &navigation;
    blocker = GameObject::Create("Blocker");
    blocker->SetActive(false);
    screen->emptyPanel = Ref<GameObject>(blocker);
    buyAnimation = GameObject::Create("BuyAnimation");
    buyAnimation->SetActive(false);
    screen->buyAnimation = Ref<GameObject>(buyAnimation);
    runtime.Step();
  }

  static const std::string& CarName(int rosterIndex) {
    return LevelCatalog::Instance().Cars()[static_cast<std::size_t>(rosterIndex)];
  }
  static CarRecord& Record(int rosterIndex) { return *CarRecord::Find(CarName(rosterIndex)); }

  // Builds the car at a roster index and binds the workshop to it, as the browser does.
  PlayerCar& Show(int rosterIndex) {
    GameObject* model = CarPrefabs::Build(rosterIndex);
    car = model->GetComponent<PlayerCar>();
    screen->ShowCar(*car, Record(rosterIndex), nullptr, true, rosterIndex, CarName(rosterIndex));
    return *car;
  }

  static void Given(int cash, int gold) {
    PlayerProgress::Instance().SetCoins(cash);
    PlayerProgress::Instance().SetGold(gold);
  }
  static int Cash() { return PlayerProgress::Instance().GetCoins(); }
  static int Gold() { return PlayerProgress::Instance().GetGold(); }
  static int Spent() { return PlayerProgress::Instance().Stats().GetTotalSpent(); }
  static int StoredInt(std::string_view prefix, int rosterIndex) {
    return KeyValueStore::Instance().GetInt(Texts::Get(prefix) + std::to_string(rosterIndex));
  }

  // What a game stopped right now would find: the store file and its log as they are on disk,
  // copied and opened as the next launch would.
  void ReopenCopyOfStoreFile() {
    const std::filesystem::path copy = copyDir_.Path() / "prefs.sqlite3";
    for (const char* suffix : {"", "-wal"}) {
      const std::filesystem::path from = StoreFile().string() + suffix;
      if (std::filesystem::exists(from)) {
        std::filesystem::copy_file(from, copy.string() + suffix,
                                   std::filesystem::copy_options::overwrite_existing);
      }
    }
    StaticState::ResetAll();  // the registered texts stay
    KeyValueStore::Instance().Open(copy);
    LevelCatalog::Instance().InitializeCatalog();
  }

  bool BuyAnimationShown() const { return buyAnimation->IsActiveSelf(); }

  CarWorkShopUi* screen = nullptr;
  PlayerCar* car = nullptr;
  GameObject* blocker = nullptr;
  GameObject* buyAnimation = nullptr;
  RecordingBrowser browser;
  RecordingNavigation navigation;

 private:
  TempDir copyDir_;
};

}  // namespace vex::testing
