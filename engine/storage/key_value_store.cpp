#include "engine/storage/key_value_store.hpp"

#include <fmt/chrono.h>

#include <chrono>
#include <system_error>

#include "engine/core/application.hpp"
#include "engine/core/engine_system.hpp"
#include "engine/core/log.hpp"
#include "engine/core/static_state.hpp"
#include "engine/storage/key_value_store_system.hpp"

namespace vex {
namespace {

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
  std::filesystem::path result = file;
  result += suffix;
  return result;
}

// `prefs.sqlite3.corrupt-20250101-120000`, with a counter when one such file exists already.
std::filesystem::path AsideName(const std::filesystem::path& file) {
  const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
  const std::string stamp = fmt::format(".corrupt-{:%Y%m%d-%H%M%S}", now);
  std::filesystem::path aside = WithSuffix(file, stamp);
  std::error_code error;
  for (int counter = 2; std::filesystem::exists(aside, error); ++counter) {
    aside = WithSuffix(file, fmt::format("{}-{}", stamp, counter));
  }
  return aside;
}

}  // namespace

KeyValueStore& KeyValueStore::Instance() {
  // Never destroyed: static teardown order would make a commit from a destructor unsafe. The
  // quit hook commits instead.
  static KeyValueStore* instance = [] {
    // Starting over saves and closes; the next use reads the file again.
    StaticState::RegisterReset([] { Instance().Close(); });
    return new KeyValueStore();
  }();
  return *instance;
}

void KeyValueStore::Open(const std::filesystem::path& file) {
  Close();
  file_ = file;
  OpenFile();
}

void KeyValueStore::Close() {
  if (!isOpen_) return;
  Commit(/*wait=*/true);
  writer_.reset();  // hands the database back
  database_.Close();
  entries_.clear();
  pendingEntries_.clear();
  deleteAllPending_ = false;
  commitFailureLogged_ = false;
  isOpen_ = false;
}

void KeyValueStore::EnsureOpen() {
  if (isOpen_) return;
  file_ = Application::PersistentDataPath() / kDefaultFileName;
  OpenFile();
}

void KeyValueStore::OpenFile() {
  isOpen_ = true;
  std::error_code error;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), error);

  const auto keepRow = [this](std::string_view key, StoredValue value) {
    entries_.insert_or_assign(std::string(key), Entry{std::move(value)});
  };
  PrefsDatabase::OpenResult result = database_.Open(file_, keepRow);
  if (result == PrefsDatabase::OpenResult::kUnreadable) {
    entries_.clear();
    if (!MoveAsideUnreadable(database_.LastError())) return;
    result = database_.Open(file_, keepRow);
  }
  if (result == PrefsDatabase::OpenResult::kReadOnly) {
    // The player keeps their settings and progress for this session; nothing stays open, so
    // every commit is dropped and Save answers false.
    Log::WriteUnsilenced(
        LogLevel::Error,
        fmt::format("Key-value store: {} cannot be written ({}); its settings are loaded, but "
                    "changes will not be saved",
                    file_.string(), database_.LastError()));
    return;
  }
  if (result != PrefsDatabase::OpenResult::kOpened) {
    // Nothing half-loaded stays: the game sees an empty store rather than part of one.
    entries_.clear();
    Log::WriteUnsilenced(
        LogLevel::Error,
        fmt::format("Key-value store: cannot use {} ({}); settings are kept in memory only and "
                    "will not be saved",
                    file_.string(), database_.LastError()));
  }
}

bool KeyValueStore::MoveAsideUnreadable(std::string_view reason) {
  const std::filesystem::path aside = AsideName(file_);
  std::error_code error;
  std::filesystem::rename(file_, aside, error);
  if (error) {
    // Never delete a file we could not move: the player's data may still be in there.
    Log::WriteUnsilenced(
        LogLevel::Error,
        fmt::format("Key-value store: {} is unreadable ({}) and cannot be moved aside ({}); "
                    "settings are kept in memory only and will not be saved",
                    file_.string(), reason, error.message()));
    return false;
  }
  // The write-ahead log belongs to the damaged file; the shared-memory index is rebuilt.
  std::filesystem::rename(WithSuffix(file_, "-wal"), WithSuffix(aside, "-wal"), error);
  std::filesystem::remove(WithSuffix(file_, "-shm"), error);
  Log::WriteUnsilenced(
      LogLevel::Warning,
      fmt::format("Key-value store: {} is unreadable ({}); moved it to {} and started an empty "
                  "store",
                  file_.string(), reason, aside.string()));
  return true;
}

const KeyValueStore::Entry* KeyValueStore::Find(std::string_view key) {
  EnsureOpen();
  const auto found = entries_.find(key);
  return found != entries_.end() && found->second.present ? &found->second : nullptr;
}

KeyValueStore::Entries::iterator KeyValueStore::Upsert(std::string_view key) {
  EnsureOpen();
  auto found = entries_.find(key);
  if (found == entries_.end()) found = entries_.emplace(std::string(key), Entry{}).first;
  found->second.present = true;
  MarkPending(found);
  return found;
}

void KeyValueStore::MarkPending(Entries::iterator entry) {
  if (entry->second.pending) return;
  NoteChange();
  entry->second.pending = true;
  pendingEntries_.push_back(entry);
}

void KeyValueStore::NoteChange() {
  // Looked up on every change (a short search, no allocation) rather than once, so a commit is
  // scheduled even after the engine's systems were reset.
  EngineSystems::Get<KeyValueStoreSystem>();
}

std::int32_t KeyValueStore::GetInt(std::string_view key, std::int32_t defaultValue) {
  const Entry* entry = Find(key);
  const auto* value = entry ? std::get_if<std::int32_t>(&entry->value) : nullptr;
  return value ? *value : defaultValue;
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) {
  const Entry* entry = Find(key);
  const auto* value = entry ? std::get_if<float>(&entry->value) : nullptr;
  return value ? *value : defaultValue;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) {
  const Entry* entry = Find(key);
  const auto* value = entry ? std::get_if<std::string>(&entry->value) : nullptr;
  return std::string(value ? std::string_view(*value) : defaultValue);
}

void KeyValueStore::ReadString(std::string_view key, std::string& out,
                               std::string_view defaultValue) {
  out.assign(ViewString(key, defaultValue));
}

std::string_view KeyValueStore::ViewString(std::string_view key, std::string_view defaultValue) {
  const Entry* entry = Find(key);
  const auto* value = entry ? std::get_if<std::string>(&entry->value) : nullptr;
  return value ? std::string_view(*value) : defaultValue;
}

void KeyValueStore::SetInt(std::string_view key, std::int32_t value) {
  Upsert(key)->second.value = value;
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
  Upsert(key)->second.value = value;
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
  StoredValue& stored = Upsert(key)->second.value;
  if (auto* text = std::get_if<std::string>(&stored)) {
    text->assign(value);  // reuses the text's buffer when it is large enough
  } else {
    stored = std::string(value);
  }
}

bool KeyValueStore::HasKey(std::string_view key) {
  return Find(key) != nullptr;
}

void KeyValueStore::DeleteKey(std::string_view key) {
  EnsureOpen();
  const auto found = entries_.find(key);
  if (found == entries_.end() || !found->second.present) return;
  found->second.present = false;
  found->second.value = std::int32_t{0};  // frees a large text at once
  MarkPending(found);
}

void KeyValueStore::DeleteAll() {
  EnsureOpen();
  NoteChange();
  entries_.clear();
  pendingEntries_.clear();
  deleteAllPending_ = true;
}

bool KeyValueStore::Save() {
  EnsureOpen();
  return Commit(/*wait=*/true);
}

bool KeyValueStore::HasPendingChanges() const {
  return deleteAllPending_ || !pendingEntries_.empty() || (writer_ && writer_->HasUnwritten());
}

void KeyValueStore::CommitIfChanged() {
  if (isOpen_ && HasPendingChanges()) Commit(/*wait=*/false);
}

bool KeyValueStore::CommitIfChangedAndWait() {
  return !isOpen_ || !HasPendingChanges() || Commit(/*wait=*/true);
}

bool KeyValueStore::WaitForWriter() {
  if (!writer_) return true;  // nothing was handed over
  const bool written = writer_->Wait();
  ReportWriterOutcome();
  return written;
}

bool KeyValueStore::Commit(bool wait) {
  if (!HasPendingChanges()) return true;
  if (!database_.IsOpen()) {
    FinishCommit();
    return false;
  }
  if (!writer_) writer_.emplace(database_);
  // While the writer has not taken the last frame's batch, this frame's changes stay pending and
  // join the next hand-over: the frame never waits for the disk, and a slow disk gets fewer,
  // larger transactions instead of a growing queue.
  if (!wait && !writer_->CanTakeBatch()) return true;
  HandOver(/*urgent=*/wait);
  return !wait || WaitForWriter();
}

void KeyValueStore::HandOver(bool urgent) {
  if (deleteAllPending_) outgoing_.AddDeleteAll();
  for (const Entries::iterator entry : pendingEntries_) {
    const auto& [key, value] = *entry;
    if (value.present) {
      outgoing_.AddPut(key, value.value);
    } else {
      outgoing_.AddDelete(key);
    }
  }
  // The writer has its copies now (and keeps them until they are written): the cache is done.
  FinishCommit();
  ReportWriterOutcome();  // of the last batch, before the writer wakes for this one
  writer_->HandOver(outgoing_, urgent);
}

void KeyValueStore::ReportWriterOutcome() {
  // One line per run of failures keeps a full disk from flooding the log; the writer retries
  // with the next hand-over.
  const bool failed = writer_->LastTryFailed();
  if (failed && !commitFailureLogged_) {
    Log::Error("Key-value store: cannot write {} ({}); will retry", file_.string(),
               writer_->LastError());
  } else if (!failed && commitFailureLogged_) {
    Log::Info("Key-value store: writing {} works again", file_.string());
  }
  commitFailureLogged_ = failed;
}

void KeyValueStore::FinishCommit() {
  for (const Entries::iterator entry : pendingEntries_) {
    if (entry->second.present) {
      entry->second.pending = false;
    } else {
      entries_.erase(entry);
    }
  }
  pendingEntries_.clear();
  deleteAllPending_ = false;
}

}  // namespace vex
