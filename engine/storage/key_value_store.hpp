#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/prefs_database.hpp"
#include "engine/storage/store_writer.hpp"
#include "engine/storage/stored_value.hpp"

namespace vex {

// The game's saved settings and progress: typed values (int32, float, text) under text keys of
// any content, kept in one SQLite file in the data folder.
//
// Every read and write hits an in-memory copy of the whole store. At the end of each frame in
// which something changed, and on scene change, the changes are copied and handed to a writer
// thread, which writes them to the file in order, one transaction per hand-over; the frame does
// not wait for the disk (while the writer is busy, changes wait for a later frame's hand-over).
// Save, pause, focus loss, quit and Close also wait until the writer has written everything. A file
// that is not a usable store is moved aside (kept for inspection) and replaced by an empty store,
// so the game always starts.
//
// Main thread only (the writer works on copies).
class KeyValueStore {
 public:
  static constexpr std::string_view kDefaultFileName = "prefs.sqlite3";

  static KeyValueStore& Instance();

  // Opens the store file at `file`, creating it when missing. A store already open is saved and
  // closed first. Until Open is called, the first use opens `kDefaultFileName` in the
  // persistent data folder.
  //
  // A file that is no usable store (not a database, damaged, another table layout) is renamed
  // to `<file>.corrupt-<UTC time>` with one warning, and an empty store takes its place. A file
  // that can be read but not written (no write access, a read-only disk) is loaded, with one
  // error line saying that changes will not be saved. A file that cannot be used at all (no
  // access, held locked) is left untouched: the store then runs from memory for this session,
  // with one error line. In both cases Save answers false.
  void Open(const std::filesystem::path& file);
  // Saves and closes; the next use opens the default file again.
  void Close();
  bool IsOpen() const { return isOpen_; }
  // Whether changes reach a file (false while the store runs from memory, see Open).
  bool IsPersistent() const { return database_.IsOpen(); }
  const std::filesystem::path& FilePath() const { return file_; }

  // A read of a key that holds another type gives the caller's default: a text read as an int
  // gives `defaultValue`, never a parse of the text.
  std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
  float GetFloat(std::string_view key, float defaultValue = 0.f);
  std::string GetString(std::string_view key, std::string_view defaultValue = {});
  // The same reads of a text without a new string: `ReadString` fills `out` (reusing its
  // buffer), `ViewString` answers the stored text in place, valid until the next change.
  void ReadString(std::string_view key, std::string& out, std::string_view defaultValue = {});
  std::string_view ViewString(std::string_view key, std::string_view defaultValue = {});

  // A write replaces both the value and the type stored under the key.
  void SetInt(std::string_view key, std::int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key);
  void DeleteKey(std::string_view key);
  // Removes every key. Only ever done on this explicit call.
  void DeleteAll();

  // Writes pending changes now and waits until they are in the file. False when they could
  // not be written: they stay pending and the next commit tries again (a store running from
  // memory answers false and drops them).
  bool Save();
  // Changes not in the file yet: not handed to the writer, queued there, or failed.
  bool HasPendingChanges() const;

  // The end-of-frame and scene-change commit: hands the changes to the writer and returns at
  // once. A no-op while nothing is open.
  void CommitIfChanged();
  // The same, then waits for the writer, as the game may be stopped next (pause, focus loss,
  // quit). Answers whether everything is in the file.
  bool CommitIfChangedAndWait();
  // Waits until the writer has tried everything handed to it; answers whether all of it is in
  // the file.
  bool WaitForWriter();

 private:
  struct Entry {
    StoredValue value;
    bool present = true;   // false: deleted, waiting for the commit that removes the row
    bool pending = false;  // changed since the last commit
  };
  using Entries = std::map<std::string, Entry, std::less<>>;

  KeyValueStore() = default;

  void EnsureOpen();
  void OpenFile();
  bool MoveAsideUnreadable(std::string_view reason);
  const Entry* Find(std::string_view key);
  // The entry of `key`, created when missing, marked present and pending.
  Entries::iterator Upsert(std::string_view key);
  void MarkPending(Entries::iterator entry);
  void NoteChange();
  bool Commit(bool wait);
  void HandOver(bool urgent);
  void FinishCommit();
  void ReportWriterOutcome();

  PrefsDatabase database_;
  std::filesystem::path file_;
  bool isOpen_ = false;
  bool commitFailureLogged_ = false;
  Entries entries_;
  // Iterators into `entries_`: a commit visits only what changed.
  std::vector<Entries::iterator> pendingEntries_;
  bool deleteAllPending_ = false;
  // Kept between frames so that copying a frame's changes reuses its buffers.
  StoreBatch outgoing_;
  // Started by the first commit to the open file; it owns the database until it is stopped.
  std::optional<StoreWriter> writer_;
};

}  // namespace vex
