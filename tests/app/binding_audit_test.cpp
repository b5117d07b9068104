/*
 * Checks the names that tie scene controls to handlers, in both directions. Each scene of the
 * build is loaded in turn, and its buttons, sliders, toggles, dropdowns and hold buttons are
 * walked; calls that find no handler gather in unresolved_, and the names called gather in bound_.
 * After the last scene the registry is compared with bound_ and the two lists of exceptions. The
 * comparison has to wait until then, because a handler may be bound in a single scene.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handler_registry.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/core/singleton.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/toggle.hpp"
#include "game/driving_ui/pointer_up_handler_button.hpp"
#include "tests/app/journey.hpp"

namespace vex {
namespace {

using Handler = std::pair<std::string, std::string>;  // class name, handler name

// Handlers that no control of a scene binds: the game reaches them another way.
const std::map<Handler, std::string_view>& ReachedOtherwise() {
  // Only the keys are tested; the text tells the reader who calls the handler. An entry must go
  // once a scene control binds its handler, as the test then reports it as bound.
  static const std::map<Handler, std::string_view> handlers{
      {{"ButtonUIClick", "PauseUnlessPanelOpen"},
       "the ad hub, before an app-open ad covers a race"},
      {{"NitroFill", "OnAdClosed"}, "the ad-wait overlay and the ad network, when an ad closes"},
      {{"NitroFill", "OnAdRewarded"}, "the rewarded-ad handlers, for the race nitro reward"},
      {{"MenuPopupB", "Open"}, "the menu presenter"},
      {{"MenuPopupB", "FadeInSecondPage"}, "the menu presenter"},
      {{"UIAnimationManager", "SettingAndRewards"},
       "the garage hand-off and the workshop's free car"},
      {{"PauseManager", "MusicOff"}, "the music toggle button's own handler"},
      {{"PauseManager", "OnMusicLevelChanged"}, "the music toggle button's own handler"},
      {{"PauseManager", "EffectsOff"}, "the sound toggle button's own handler"},
      {{"PauseManager", "OnSoundFXLevelChanged"}, "the sound toggle button's own handler"},
      {{"SettingsControl", "MusicOff"}, "the music toggle button's own handler"},
      {{"SettingsControl", "OnMusicLevelChanged"}, "the music toggle button's own handler"},
      {{"SettingsControl", "EffectsOff"}, "the sound toggle button's own handler"},
      {{"SettingsControl", "OnSoundFXLevelChanged"}, "the sound toggle button's own handler"},
      {{"PauseManager", "ReapplyControllerMode"}, "the first-run controller selection"},
      {{"PauseManager", "OnMirrorsChanged"}, "the mirrors button's handler raises the same event"},
      {{"CrossPromoPopupView", "OpenURL"}, "the cross-promotion pop-up's template, when it opens"},
      {{"ButtonUIClick", "ThrottlePressed"}, "the full-throttle pedal's handlers"},
      {{"ButtonUIClick", "ThrottleReleased"}, "the full-throttle pedal's handlers"},
      {{"ButtonUIClick", "NitroPressed"}, "the nitro button's boost, every frame the gauge holds"},
      {{"ButtonUIClick", "NitroReleased"}, "the nitro button's boost, when the gauge is empty"},
      {{"ButtonUIClick", "OnLightButtonClicked"}, "the lights button's animator handler"},
      {{"InputManager", "OnLightButtonClicked"}, "the lights button, through the forwarder"},
      {{"InputManager", "CycleCamera"}, "the camera button, through the forwarder's ChangeCamera"},
      {{"MenuPopupA", "CloseWithSound"}, "the back key, while the message pop-up shows"},
      {{"CrossPromoPopupView", "ClosePopup"},
       "the cross-promotion pop-up's template, and the no-connection screen"},
  };
  return handlers;
}

// Handlers a scene should bind to a control of the screen named and does not yet. Binding one
// makes this test fail until it leaves the list.
const std::map<Handler, std::string_view>& NotYetBound() {
  // Unlike the list above, these entries are work still to do, and the text names the screen or
  // says why no control exists. The test treats both lists alike.
  static const std::map<Handler, std::string_view> handlers{
      {{"ButtonUIClick", "HandbrakePressed"}, "no handbrake button: the race car ignores it"},
      {{"ButtonUIClick", "HandbrakeReleased"}, "no handbrake button: the race car ignores it"},
      {{"ButtonUIClick", "RestartNow"}, "an instant restart button"},
      {{"UIAnimationManager", "FromGarage"}, "the garage"},
  };
  return handlers;
}

// Every control of the loaded scenes with the calls a scene bound to it by name.
class BindingAudit : public testing::Journey {
 protected:
  // The event is passed as a pointer to the control's accessor, because the control types name it
  // differently: OnClick for a button, OnValueChanged for the others.
  template <class Control, class Event>
  void Audit(int scene, Event& (Control::*event)()) {
    for (Control* control : FindObjectsOfType<Control>(true)) {
      for (const auto& call : (control->*event)().BoundCalls()) {
        const Component* target = call.target.Get();
        // Built before the checks, so that both kinds of failure name the scene, the control's
        // path and the handler.
        const std::string where = "scene " + std::to_string(scene) + ": " +
                                  PathOf(control->GetGameObject()) + " -> " + call.member;
        // A call whose target is gone has no class to look up, and typeid on a null pointer's
        // target would throw. It is reported and not counted as bound.
        if (!target) {
          unresolved_.push_back(where + " (on a removed component)");
          continue;
        }
        // The typeid of the object gives its concrete class, not Component, and that is the name
        // the registry is asked for.
        const std::string className = ShortTypeName(typeid(*target));
        if (!HandlerRegistry::Find(className, call.member)) {
          unresolved_.push_back(where + " (" + className + " has no such handler)");
        }
        // Recorded even when the lookup failed. This hides nothing: the failure is already in
        // unresolved_, and the later comparison goes through registered handlers only.
        bound_.insert({className, call.member});
      }
    }
  }

  // The driving screen's hold buttons call their forwarder's press and release handlers by name.
  void AuditHoldButtons(int scene) {
    // These buttons hold a forwarder and a type instead of a list of bound calls, so Audit cannot
    // cover them.
    for (PointerUpHandlerButton* button : FindObjectsOfType<PointerUpHandlerButton>(true)) {
      const Behaviour* forwarder = button->uiEventForwarder.Get();
      const std::string where =
          "scene " + std::to_string(scene) + ": " + PathOf(button->GetGameObject());
      // One missing forwarder gives one failure, not one for each of press and release.
      if (!forwarder) {
        unresolved_.push_back(where + " (no forwarder)");
        continue;
      }
      const std::string className = ShortTypeName(typeid(*forwarder));
      // The button's type decides both names, and each is checked by itself, so a class that
      // registers the press but not the release is still caught.
      for (const char* member : {PointerUpHandlerButton::PressHandler(button->Type),
                                 PointerUpHandlerButton::ReleaseHandler(button->Type)}) {
        if (!HandlerRegistry::Find(className, member)) {
          unresolved_.push_back(where + " -> " + member + " (" + className +
                                " has no such handler)");
        }
        // Counted like a scene binding, so handlers reached through a hold button need no entry in
        // the lists.
        bound_.insert({className, member});
      }
    }
  }

  // Failures are collected and reported after the last scene, so one run shows them all.
  std::vector<std::string> unresolved_;
  // A set, since the same handler is often bound by several controls and scenes; it is never
  // cleared between scenes.
  std::set<Handler> bound_;
};

// Every control's bound handler is one its target registered, and every registered handler is
// bound by some control of some scene, or listed above: reached otherwise, or still to be bound.
TEST_F(BindingAudit, EveryBoundHandlerResolvesAndEveryHandlerIsBound) {
  ReturningPlayer();
  for (int scene = 0; scene < SceneManager::SceneCountInBuildSettings(); ++scene) {
    LoadScene(scene);
    // The controls are read after the scene has run three steps, not straight after loading.
    Step(3);
    Audit<Button>(scene, &Button::OnClick);
    Audit<Slider>(scene, &Slider::OnValueChanged);
    Audit<Toggle>(scene, &Toggle::OnValueChanged);
    Audit<Dropdown>(scene, &Dropdown::OnValueChanged);
    AuditHoldButtons(scene);
  }
  // ADD_FAILURE does not end the test, so the comparison below still runs after unresolved calls.
  for (const std::string& call : unresolved_) ADD_FAILURE() << "unresolved: " << call;

  std::vector<std::string> unbound;
  for (const Handler& handler : HandlerRegistry::RegisteredHandlers()) {
    // Being in either list is enough to excuse a handler that no control binds.
    const bool listed = ReachedOtherwise().contains(handler) || NotYetBound().contains(handler);
    const bool bound = bound_.contains(handler);
    // Two of the four cases fail. A handler neither bound nor listed is reported by name; one both
    // bound and listed is reported as outdated, so if a control bound
    // UIAnimationManager.FromGarage the message would end in "is bound now". Bound and unlisted,
    // or listed and unbound, passes.
    if (!bound && !listed) unbound.push_back(handler.first + "." + handler.second);
    if (bound && listed) unbound.push_back(handler.first + "." + handler.second + " is bound now");
  }
  for (const std::string& handler : unbound) ADD_FAILURE() << "not bound: " << handler;
}

}  // namespace
}  // namespace vex
