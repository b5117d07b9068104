#pragma once

namespace vex {

class GameObject;
class ICarLamps;

// The player car's lamps: the light switch, the headlights and the brake lamps, on the car's own
// lamp set when it has one.
class PlayerCarLamps {
 public:
  void Wake(GameObject& car);

  void SetLightSwitch(bool on);
  bool IsLightSwitchOn() const;
  void SetHeadlights(bool on);
  bool AreHeadlightsOn() const;
  void SetBrakeLamps(bool on);
  bool AreBrakeLampsOn() const;

 private:
  ICarLamps* lamps_ = nullptr;
};

}  // namespace vex
