// The store's open over whatever file the data folder holds: any file content (and any log next
// to it) opens without harm. A writable store either saves and reads back what it saved, says
// it runs from memory, or (a file damaged just where the write lands) fails the save and keeps
// the change pending. A read-only one (the folder and files read-only, as on a read-only mount)
// loads what it can, never claims to save and leaves the file as it was.
//
// The input's first byte picks the case: bit 0 gives the store a write-ahead log, bit 1 makes
// the folder read-only. The next two bytes say where the file's bytes end and the log's begin.
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "engine/storage/key_value_store.hpp"
#include "fuzz/fuzz_support.hpp"

namespace {

std::vector<std::uint8_t> FileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

// File permissions bind root only through another user: while this lives, the process works as
// one (every thread, as glibc changes them all).
class AsOtherUser {
 public:
  AsOtherUser() : switched_(geteuid() == 0) {
    if (switched_ && seteuid(65534) != 0) std::abort();
  }
  ~AsOtherUser() {
    if (switched_ && seteuid(0) != 0) std::abort();
  }
  AsOtherUser(const AsOtherUser&) = delete;
  AsOtherUser& operator=(const AsOtherUser&) = delete;

 private:
  bool switched_;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vex::fuzz::PrepareQuietRun();
  // The other user must reach the run's folder to read the store in it.
  chmod(vex::Application::PersistentDataPath().c_str(), 0755);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const bool withLog = (data[0] & 0x01) != 0;
  const bool readOnly = (data[0] & 0x02) != 0;
  const std::size_t split = std::min<std::size_t>(size - 3, (data[1] << 8) | data[2]);
  const std::span<const std::uint8_t> content(data + 3, size - 3);

  const std::filesystem::path folder = vex::Application::PersistentDataPath() / "store";
  std::error_code ignored;
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ignored);
  std::filesystem::remove_all(folder, ignored);
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / "prefs.sqlite3";
  const std::filesystem::path log = folder / "prefs.sqlite3-wal";
  Write(file, content.first(withLog ? split : content.size()));
  if (withLog) Write(log, content.subspan(split));

  vex::KeyValueStore& store = vex::KeyValueStore::Instance();
  if (readOnly) {
    const std::vector<std::uint8_t> before = FileBytes(file);
    chmod(file.c_str(), 0444);
    if (withLog) chmod(log.c_str(), 0444);
    chmod(folder.c_str(), 0555);
    {
      const AsOtherUser otherUser;
      store.Open(file);
      store.GetString("coins");
      store.SetInt("coins", 7);
      if (store.IsPersistent() || store.Save()) vex::fuzz::Fail("a read-only store claims to save");
      store.Close();
    }
    chmod(folder.c_str(), 0755);
    if (FileBytes(file) != before) vex::fuzz::Fail("a read-only open changed the file");
    return 0;
  }

  store.Open(file);
  store.GetString("coins");
  store.SetInt("fuzz", 7);
  const bool persistent = store.IsPersistent();
  const bool saved = store.Save();
  if (saved && !persistent) vex::fuzz::Fail("a store running from memory claims to save");
  // A file damaged where the write lands fails the commit: the change waits for the next one.
  if (!saved && persistent && !store.HasPendingChanges()) {
    vex::fuzz::Fail("a failed save dropped the change");
  }
  store.Close();
  if (!saved) return 0;
  store.Open(file);
  if (store.GetInt("fuzz") != 7) vex::fuzz::Fail("what a store saved is not there on reopening");
  store.Close();
  return 0;
}
