#pragma once

#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "game/vehicle/core/component.hpp"
#include "game/vehicle/core/ui_component.hpp"

namespace vex {

class GameObject;
class TORV_DemoScenes;

// The package's demo scenes, as their buttons name them.
enum class DemoScene {
  AIO,
  City,
  CitySelectVehicle,
  Damage,
  Transport,
  Blank,
  BlankAPI,
  BlankCustomization,
  BlankOverrideInputs,
  NetLobby,
  NetCity,
  CityEnterExitFPS,
  CityEnterExitTPS,
  BlankEnterExitFPS,
  BlankEnterExitTPS,
  CityTraffic,
  NetSync,
};

// The demo scenes' menu, kept across scene loads: its buttons load a demo scene in the
// background behind a loading screen. Every demo scene brings one; the one already kept stays
// and the newcomer removes itself.
class TORV_DemoSceneSwitcher : public TORV_GenericComponent {
 public:
  static inline Ref<TORV_DemoSceneSwitcher> instance;

  Ref<GameObject> aioObjectA, loadingScreen, aioObjectB, otherSceneObject;
  std::vector<Ref<GameObject>> disabledButtonsA, disabledButtonsB;
  Ref<GameObject> disabledNoticeA, disabledNoticeB;

  // A scene that is not in the build changes nothing (the loading screen is taken down again).
  void LoadScene(const std::string& path);

 protected:
  void Awake() override;
  void Start() override;

 private:
  Subscription sceneChanged_;
};

// A button of the switcher, loading its demo scene; scenes the demo has no path for do nothing.
class TORV_UI_DemoSceneButton : public TORV_UIComponent {
 public:
  DemoScene scene = DemoScene::AIO;

  void OnClick();
  // The path field of the scene in the demo scenes asset; none for scenes without one.
  static const std::string* PathOf(const TORV_DemoScenes& scenes, DemoScene scene);

 protected:
  void Awake() override;
};

}  // namespace vex
