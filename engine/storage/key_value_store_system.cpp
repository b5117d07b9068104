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
  if (paused) KeyValueStore::Instance().CommitIfChanged();
}

void KeyValueStoreSystem::OnApplicationFocus(bool focused) {
  if (!focused) KeyValueStore::Instance().CommitIfChanged();
}

void KeyValueStoreSystem::OnApplicationQuit() {
  KeyValueStore::Instance().CommitIfChanged();
}

}  // namespace vex
