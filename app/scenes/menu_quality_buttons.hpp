#pragma once

namespace vex {

class GameObject;
class SoundEffectsPlayer;

// The graphics quality block of the settings screen on `tab`: the quality manager on `root`,
// the low, medium and high buttons (each in the two looks the quality button filter picks from
// by the device's memory), the next-quality button and the loading bar over `panel`.
void BuildQualityButtons(GameObject& tab, GameObject& panel, GameObject& root,
                         SoundEffectsPlayer* soundPlayer);

}  // namespace vex
