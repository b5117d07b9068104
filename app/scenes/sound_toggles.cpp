/*
 * Builds the two sound switches of a settings panel from one template: each is a kit button
 * carrying its own toggle component, which handles the click and holds the image, words and
 * colours for its two states. Both switches get the same screen pointers.
 */
#include "app/scenes/sound_toggles.hpp"

#include "app/scenes/ui_kit.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/menus/pause_manager.hpp"
#include "game/menus/settings_control.hpp"
#include "game/menus/sound_toggle_buttons.hpp"

namespace vex {
namespace {

using namespace ui_kit;

template <class T>
void AddToggle(GameObject& parent, const char* name, const char* label, const char* handler,
               Vector2 at, Vector2 size, SettingsControl* settings, PauseManager* pause) {
  // No bindings are passed here, since the handler's target is added to this very button and
  // exists only afterwards.
  Button* button = AddButton(name, parent, at, size, label, {});
  GameObject& object = button->GetGameObject();
  T* toggle = object.AddComponent<T>();
  button->OnClick().Bind(*toggle, handler);
  toggle->tintedImage = object.GetComponent<Image>();
  toggle->onColor = kButtonColor;
  toggle->offColor = kLockColor;
  // Counted from the button's centre: at 420 wide, x is 160, 50 in from the right edge.
  const OnOffWords words = AddOnOffWords(object, {size.x * 0.5f - 50, 0});
  toggle->onIcon = words.on;
  toggle->offIcon = words.off;
  toggle->settingsScreen = settings;
  toggle->pauseScreen = pause;
}

}  // namespace

void AddSoundToggles(GameObject& parent, Vector2 effectsAt, Vector2 musicAt, Vector2 size,
                     SettingsControl* settings, PauseManager* pause) {
  AddToggle<SoundToggleButton>(parent, "SoundToggle", "SOUND", "SoundOnClick", effectsAt, size,
                               settings, pause);
  AddToggle<MusicToggleButton>(parent, "MusicToggle", "MUSIC", "MusicOnClick", musicAt, size,
                               settings, pause);
}

}  // namespace vex
