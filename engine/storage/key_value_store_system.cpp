/*
 * Forwards engine events to the shared store: frame end and scene unloading commit without waiting
 * for the disk, while pause, focus loss and quit block until the writer has tried everything.
 */
#include "engine/storage/key_value_store_system.hpp"

#include "engine/storage/key_value_store.hpp"

namespace vex {

void KeyValueStoreSystem::OnEndOfFrame() {
  KeyValueStore::Instance().CommitIfChanged();
}

void KeyValueStoreSystem::OnSceneUnloading(Scene& /*scene*/) {
  KeyValueStore::Instance().CommitIfChanged();
}

void KeyValueStoreSystem::OnApplicationPause(bool paused) {
  if (paused) KeyValueStore::Instance().CommitIfChangedAndWait();
}

void KeyValueStoreSystem::OnApplicationFocus(bool focused) {
  if (!focused) KeyValueStore::Instance().CommitIfChangedAndWait();
}

void KeyValueStoreSystem::OnApplicationQuit() {
  // Batches handed over by earlier frames but not yet written still count as pending, so this
  // waits for them too.
  KeyValueStore::Instance().CommitIfChangedAndWait();
}

}  // namespace vex
