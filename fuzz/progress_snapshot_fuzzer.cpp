// The progress snapshot: any block of bytes parses without harm, an import applies all of it or
// nothing, and what an applied import leaves exports, imports and exports again unchanged.
#include "engine/storage/key_value_store.hpp"
#include "fuzz/fuzz_support.hpp"
#include "game/data/selection/level_catalog.hpp"
#include "game/data/data_texts.hpp"
#include "game/data/progress/player_progress.hpp"
#include "game/data/storage/progress_snapshot.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vex::fuzz::PrepareQuietRun();
  vex::RegisterDataTexts();
  // The store in memory: nothing of a run reaches a file, and no frame ever commits.
  vex::KeyValueStore::Instance().Open(":memory:");
  vex::LevelCatalog::Instance();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const vex::PlayerProgress::Bytes bytes(data, data + size);
  vex::ProgressSnapshot snapshot;
  snapshot.Parse(bytes);

  vex::PlayerProgress& progress = vex::PlayerProgress::Instance();
  const vex::PlayerProgress::Bytes before = progress.ExportAll();
  if (!progress.ImportAll(bytes)) {
    if (progress.ExportAll() != before) vex::fuzz::Fail("a refused import changed the progress");
    return 0;
  }
  const vex::PlayerProgress::Bytes exported = progress.ExportAll();
  if (!progress.ImportAll(exported)) vex::fuzz::Fail("an export does not import");
  if (progress.ExportAll() != exported) vex::fuzz::Fail("an export changes through an import");
  return 0;
}
