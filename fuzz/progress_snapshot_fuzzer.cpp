// The progress snapshot: any block of bytes parses without harm, an import applies all of it or
// nothing, and what an applied import leaves exports, imports and exports again unchanged.
#include "engine/storage/key_value_store.hpp"
#include "fuzz/fuzz_support.hpp"
#include "game/data/data_texts.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/data/storage/progress_snapshot.hpp"

namespace {

// The progress as exported; it changes only when an import is taken, and is then exported anew.
vex::PlayerProgress::Bytes& Current() {
  static vex::PlayerProgress::Bytes current;
  return current;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vex::fuzz::PrepareQuietRun();
  vex::RegisterDataTexts();
  // The store in memory: nothing of a run reaches a file, and no frame ever commits.
  vex::KeyValueStore::Instance().Open(":memory:");
  vex::LevelCatalog::Instance();
  Current() = vex::PlayerProgress::Instance().ExportAll();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const vex::PlayerProgress::Bytes bytes(data, data + size);
  vex::ProgressSnapshot snapshot;
  const bool whole = snapshot.Parse(bytes) && snapshot.DamagedRecordCount() == 0;

  // Exporting is the slow part: it is done only where the outcome is not plain already.
  vex::PlayerProgress& progress = vex::PlayerProgress::Instance();
  if (!progress.ImportAll(bytes)) {
    if (whole && progress.ExportAll() != Current()) {
      vex::fuzz::Fail("a refused import changed the progress");
    }
    return 0;
  }
  if (!whole) vex::fuzz::Fail("an unreadable or damaged snapshot was imported");
  const vex::PlayerProgress::Bytes exported = progress.ExportAll();
  if (!progress.ImportAll(exported)) vex::fuzz::Fail("an export does not import");
  if (progress.ExportAll() != exported) vex::fuzz::Fail("an export changes through an import");
  Current() = exported;
  return 0;
}
