/*
 * Runs the queued writes in the order they were queued, then empties the queue.
 */
#include "game/data/storage/snapshot_import.hpp"

namespace vex {

bool SnapshotImport::Apply() {
  if (Failed()) return false;
  for (const auto& write : writes_) write();
  writes_.clear();
  return true;
}

}  // namespace vex
