#pragma once

namespace vex {

class IPlayerCar;

// What the player car and its drivetrain ask of the exhaust effect on a child of the car. The
// HUD subsystem's exhaust component implements it; a car without one shows no flames.
class ICarExhaust {
 public:
  virtual ~ICarExhaust() = default;
  // Keeps the car and follows its boost to show trails while boosting.
  virtual void Bind(IPlayerCar& car) = 0;
  // A short flame after an upshift.
  virtual void FlameBurst() = 0;
  virtual bool IsFlameShown() const = 0;
};

// The car's lamp switching. The HUD subsystem's lamp component implements it; without one the
// lamps are dark and every state reads false.
class ICarLamps {
 public:
  virtual ~ICarLamps() = default;
  virtual void SetLightSwitch(bool on) = 0;
  virtual bool IsLightSwitchOn() const = 0;
  virtual void SetHeadlights(bool on) = 0;
  virtual bool AreHeadlightsOn() const = 0;
  virtual void SetBrakeLamps(bool on) = 0;
  virtual bool AreBrakeLampsOn() const = 0;
};

}  // namespace vex
