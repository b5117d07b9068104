/*
 * Shows the control selection panel shortly after the start if the store holds no choice yet, with
 * the run frozen and paused behind it. OnGoClick ends that state: it closes the panel, stores the
 * mark that keeps it from being shown at later starts, and sets the run racing.
 */
#include "game/menus/vex_main_select_control.hpp"

#include "engine/core/handler_registry.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/text_table.hpp"
#include "engine/storage/key_value_store.hpp"
#include "game/menus/panels_close_anim.hpp"
#include "game/menus/pause_texts.hpp"
#include "game/menus/sound_manager.hpp"
#include "game/race/run/core_manager.hpp"

namespace vex {

// The not-chosen text is also the default, so a missing key and a stored not-chosen value both
// give false; any other value counts as chosen.
bool VexMainSelectControl::ControlChosen() {
  return KeyValueStore::Instance().GetString(Texts::Get(PauseTexts::kControlChosenKey),
                                             Texts::Get(PauseTexts::kControlNotChosen)) !=
         Texts::Get(PauseTexts::kControlNotChosen);
}

void VexMainSelectControl::MarkControlChosen() {
  KeyValueStore::Instance().SetString(Texts::Get(PauseTexts::kControlChosenKey),
                                      Texts::Get(PauseTexts::kControlChosen));
}

void VexMainSelectControl::Start() {
  StartRoutine(AskOnFirstRun());
}

Routine VexMainSelectControl::AskOnFirstRun() {
  co_await WaitSeconds{kFirstLook};
  // Checked after the wait, so a choice marked in the meantime still keeps the panel away.
  if (ControlChosen()) co_return;
  if (CoreManager* core = CoreManager::Find()) {
    core->FreezeRun();
    core->SetPaused(true);
  }
  if (GameObject* panel = selectControlPanel.Get()) panel->SetActive(true);
}

void VexMainSelectControl::OnGoClick() {
  SoundManager::PlayMenuSound();
  if (PanelsCloseAnim* close = closePanelAnim.Get()) close->Close();
  MarkControlChosen();
  // Back to racing at once: the run skips the countdown it would resume through.
  if (CoreManager* core = CoreManager::Find()) core->StartRacing();
}

void VexMainSelectControl::RegisterHandlers() {
  HandlerRegistry::Register<VexMainSelectControl>("VexMainSelectControl", "OnGoClick",
                                                  &VexMainSelectControl::OnGoClick);
}

}  // namespace vex
