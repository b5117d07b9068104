#pragma once

namespace vex {

class ButtonUIClick;
class CarAvailableManager;
class GameObject;
class Scene;
struct MenuParts;

// The garage of the home menu: the car rig with the display models of the 23 cars and the
// garage camera rig in the 3D scene, and on the garage panel the car browser's names, prices,
// buttons and slot strip, the view buttons that move the camera, and the hand-off that opens the
// garage on the car a run's pop-up asked for. Without a garage panel in `m` (the display
// scene) it makes one, shown.
void BuildGarage(MenuParts& m);

// The end-of-run pop-up of a driving scene, hidden until a run's end asks it: a car the player
// can now buy, or an upgrade of the car just driven, with the button that goes to the garage.
CarAvailableManager* BuildCarOfferPopup(GameObject& canvas, ButtonUIClick& forwarder);

// The display scene (build index 8): the garage alone, with a button back to the home menu.
void BuildDisplayScene(Scene& scene);

}  // namespace vex
