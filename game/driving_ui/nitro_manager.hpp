#pragma once

#include "engine/core/behaviour.hpp"
#include "engine/core/event.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/text.hpp"
#include "game/race/run/run_screens.hpp"

namespace vex {

class GameObject;
class Text;

// Shows the player's nitro stock on the nitro button (the count, and the watch-ad icon once the
// stock is empty) and asks the run to refill the car's gauge from it. It keeps no count of its
// own: it reads the stock service and redraws whenever the stock changes, wherever it changed.
class NitroManager : public Behaviour, public RunNitroCounter {
 public:
  Ref<GameObject> adImage;
  Ref<GameObject> nitroImage;
  Ref<Text> nitroCountText;

  // The stock as stored.
  int Stock() const;
  // Shows the stock; with `refill` the run also refills the car's gauge from it.
  void Load(bool refill);
  // One more charge; refused (logged) once the stock holds 10.
  void AddCharge() override;
  void SpendCharge();
  void OnGaugeEmpty();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Show(int stock);
  static void RefillCar();

  ListenerId stockChanged_;
};

}  // namespace vex
