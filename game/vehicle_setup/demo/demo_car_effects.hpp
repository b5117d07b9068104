#pragma once

namespace vex {

class GameObject;

// What the demo car is heard and seen by besides its body: its sounds (with the settings' clips),
// lamps (head and high beams, brake, reverse and indicator lamps, each glowing on its lens), wheel
// dust, rim and collision sparks, an exhaust that smokes and pops, a cockpit, blurred wheel discs
// and front mudguards that steer with their wheels.
class TORV_DemoCarEffects {
 public:
  // Adds them to a demo car whose body, axles and add-ons container are built.
  static void Build(GameObject& root);
};

}  // namespace vex
