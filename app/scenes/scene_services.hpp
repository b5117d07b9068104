#pragma once

// What the menu and driving scenes carry for the connection and the ads: the no-connection
// screen over the game, the ad hub's message box, and the arrival of a scene, where an interstitial
// armed by the button that left the last scene is shown.

namespace vex {

class ButtonUIClick;
class GameObject;

// The blocking no-connection panel on `canvas` (build it after everything else there, so that
// it covers the screen) and its watcher. In the driving scene `runButtons` pauses and resumes
// the run, and the panel has a close button of its own.
GameObject* BuildNoInternetScreen(GameObject& canvas, ButtonUIClick* runButtons);

// The scene's panel for the ad hub's short messages, drawn over everything else on `canvas`
// (build it last there): a box with the message text and an OK button that closes it.
GameObject* AddMessagePanel(GameObject& canvas);

// Every button of the scene that asks for a rewarded ad reports its presses by its name, which
// the ad network hands on as the placement of the ad it shows.
void ReportRewardedAdButtons();

// The scene's arrival interstitial: fires what a button of the last scene armed.
void AddArrivalInterstitial();

}  // namespace vex
