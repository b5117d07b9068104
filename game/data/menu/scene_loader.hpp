#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/routine.hpp"
#include "engine/core/singleton.hpp"

namespace vex {

class SceneLoadOperation;

// Turns the catalog's current selection into the scene to load and loads it in the background
// while a loading screen shows the progress. One loader serves the whole run time of the game:
// its object survives scene loads, and copies that later scenes bring remove themselves.
// While a load is pending a new request is ignored, so two loads never race.
class SceneLoader : public SceneSingleton<SceneLoader> {
 public:
  using ProgressCallback = std::function<void(float)>;

  // The surviving loader.
  static inline SceneLoader* instance = nullptr;
  // The load in progress (or the last one), for the ads layer.
  static inline std::shared_ptr<SceneLoadOperation> pendingLoad;
  // Set when a run goes back to the menu asking for its return panel; the home menu clears it.
  static inline bool menuReturnFlag = false;
  // The ads layer's hold: a scene-changing transition asked for an interstitial, so a load keeps
  // the new scene inactive until the ad-wait overlay ends.
  static inline bool HoldSceneActivation = false;

  // Loads the driving scene of the selection; in `CarrierMode` it first applies the selected
  // career level (environment and traffic density) to the catalog.
  void LoadSelection(ProgressCallback progress);
  // Loads the menu scene; `returnFlag` asks the menu for its return panel.
  void LoadMenu(ProgressCallback progress, bool returnFlag);

  // A load begun while the ads layer holds scene activation (an interstitial shown during a
  // scene change must finish first) waits until ReleaseActivationHold. This ends the hold and
  // lets the held load activate.
  static void ReleaseActivationHold();
  static bool IsLoadPending();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ApplyCareerLevel();
  Routine LoadSceneRoutine(std::string scene, ProgressCallback progress);
};

}  // namespace vex
