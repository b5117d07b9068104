/*
 * Checks what opening a KeyValueStore does when its file is contested, read-only, damaged, foreign
 * or no regular file at all. The store is one instance per process, so tests that need a second
 * process, or a user without root's rights, fork a child. A child reports through its exit code,
 * which the parent turns into a message. The parent changes permissions around such a child and
 * looks at the file itself only after the child has ended.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/storage/key_value_store.hpp"
#include "tests/engine/storage/log_capture.hpp"
#include "tests/engine/storage/store_file_probe.hpp"
#include "tests/support/child_process.hpp"
#include "tests/support/temp_dir.hpp"

namespace vex {
namespace {

// Matches by prefix, as the rest of the name varies with a time stamp and a counter; the fresh
// store beside them is not counted. A directory iterator has no fixed order, so callers must not
// rely on which file comes first.
std::vector<std::filesystem::path> FilesMovedAside(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> aside;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().filename().string().starts_with("prefs.sqlite3.corrupt-")) {
      aside.push_back(entry.path());
    }
  }
  return aside;
}

// The folder and the file read-only, for everyone, as on a read-only mount. Checks run in a
// child as a user without the right to override that, so they hold when the tests run as root.
void MakeReadOnly(const std::filesystem::path& tempFolder, const std::filesystem::path& folder) {
  // The child may run as another user, who has to pass through this folder to reach the store.
  // Execute permission for group and others allows that without letting them list it.
  std::filesystem::permissions(tempFolder, std::filesystem::perms::owner_all |
                                               std::filesystem::perms::group_exec |
                                               std::filesystem::perms::others_exec);
  // Without write permission on the folder no file can be created in it, so SQLite cannot add its
  // log or index files either. Read and execute stay, so that the files can still be found and
  // opened.
  chmod(folder.c_str(), 0555);
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    chmod(entry.path().c_str(), 0444);
  }
}

// Has to run before the temporary folder is removed: a user other than root cannot delete entries
// from a folder without write permission.
void MakeWritable(const std::filesystem::path& folder) {
  chmod(folder.c_str(), 0755);
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    chmod(entry.path().c_str(), 0644);
  }
}

// Root ignores permission bits, so a root process has to become another user first. The change
// cannot be undone, so this is called only inside a child.
bool BecomeUnprivileged() {
  return geteuid() != 0 || setuid(65534) == 0;
}

TEST(KeyValueStoreOpenTest, ProcessesCreatingANewStoreAtOnceAllGetTheFile) {
  testing::TempDir dir;
  constexpr int kTrials = 20;
  constexpr int kProcesses = 4;
  for (int trial = 0; trial < kTrials; ++trial) {
    SCOPED_TRACE(trial);
    const std::filesystem::path file = dir.Path() / ("trial-" + std::to_string(trial));
    int start[2];
    ASSERT_EQ(pipe(start), 0);
    std::vector<pid_t> children;
    for (int process = 0; process < kProcesses; ++process) {
      const pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        // A read on a pipe sees the end only when every copy of the write end is closed, so a
        // child that kept its own copy would wait forever.
        close(start[1]);
        char go = 0;
        (void)!read(start[0], &go, 1);  // every child leaves this wait at the same moment
        KeyValueStore& store = KeyValueStore::Instance();
        store.Open(file);
        store.SetInt("process " + std::to_string(process), process);
        // _exit skips destructors and exit handlers copied from the parent, among them the
        // TempDir, whose folder the other processes still use.
        _exit(store.IsPersistent() && store.Save() ? 0 : 1);
      }
      children.push_back(child);
    }
    close(start[0]);
    // This is the starting shot: no byte is ever written, and the waiting reads return once the
    // last write end is closed.
    close(start[1]);
    for (const pid_t child : children) {
      int status = 0;
      waitpid(child, &status, 0);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
          << "a process ran with a store in memory only";
    }
    // Opened after all children have ended. Finding all four keys shows that no process replaced
    // the file or the changes of another.
    const testing::StoreFileProbe probe(file);
    for (int process = 0; process < kProcesses; ++process) {
      EXPECT_EQ(probe.ValueText("process " + std::to_string(process)), std::to_string(process));
    }
  }
}

TEST(KeyValueStoreOpenTest, AReadOnlyStoreLoadsItsValuesAndSaysOnceThatChangesAreNotSaved) {
  testing::TempDir dir;
  const std::filesystem::path folder = dir.Path() / "data";
  const std::filesystem::path file = folder / "prefs.sqlite3";
  std::filesystem::create_directories(folder);
  KeyValueStore& store = KeyValueStore::Instance();
  store.Open(file);
  store.SetInt("coins", 1200);
  store.SetString("car", "Rally");
  // Closed before the permissions change, so the values are in the file and the child opens it
  // anew.
  store.Close();
  MakeReadOnly(dir.Path(), folder);

  const int result = testing::ExitCodeInChild([&] {
    // Code 10 means that the switch of user failed, so the checks below would prove nothing.
    if (!BecomeUnprivileged()) return 10;
    testing::LogCapture log;
    store.Open(file);
    if (store.GetInt("coins") != 1200 || store.GetString("car") != "Rally") return 1;
    if (log.CountContaining("changes will not be saved") != 1) return 2;
    if (store.IsPersistent()) return 3;
    // The change counts for this session, so reading gives 5, while Save has to report failure;
    // the file must still say 1200 at the end.
    store.SetInt("coins", 5);
    if (store.Save() || store.GetInt("coins") != 5) return 4;
    store.Close();
    return log.CountContaining("changes will not be saved") == 1 ? 0 : 5;
  });
  MakeWritable(folder);
  EXPECT_EQ(result, 0) << "1: values not loaded, 2: not said once, 3: reported as saved, "
                          "4: a change was lost from memory or saved, 5: said again";
  EXPECT_EQ(testing::StoreFileProbe(file).ValueText("coins"), "1200");
}

TEST(KeyValueStoreOpenTest, ACopiedFolderMountedReadOnlyStillReadsWhatIsOnlyInTheLog) {
  testing::TempDir dir;
  const std::filesystem::path folder = dir.Path() / "data";
  const std::filesystem::path file = folder / "prefs.sqlite3";
  std::filesystem::create_directories(folder);
  // A game killed after saving: its changes are in the write-ahead log, not yet in the file.
  ASSERT_EQ(testing::ExitCodeInChild([&] {
              // There is no Close here: the last SQLite connection to close normally moves the log
              // into the file and deletes it, and this test needs the log left behind.
              KeyValueStore& store = KeyValueStore::Instance();
              store.Open(file);
              store.SetInt("coins", 1200);
              return store.Save() ? 0 : 1;
            }),
            0);
  // Guards the setup: with an empty log the values would come from the file itself and the test
  // would pass without testing anything.
  ASSERT_GT(std::filesystem::file_size(folder / "prefs.sqlite3-wal"), 0u);
  // The copy left out the shared-memory index, and the copy is read-only.
  std::filesystem::remove(folder / "prefs.sqlite3-shm");
  MakeReadOnly(dir.Path(), folder);

  const int result = testing::ExitCodeInChild([&] {
    if (!BecomeUnprivileged()) return 10;
    testing::LogCapture log;
    KeyValueStore& store = KeyValueStore::Instance();
    store.Open(file);
    const bool loaded = store.GetInt("coins") == 1200;
    store.Close();
    if (!loaded) return 1;
    return log.CountContaining("changes will not be saved") == 1 ? 0 : 2;
  });
  MakeWritable(folder);
  EXPECT_EQ(result, 0) << "1: the logged changes were not read, 2: not said once";
  // Searches the system's temporary folder, not this test's own, as that is where the store puts
  // its private copy.
  std::vector<std::string> left;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::temp_directory_path())) {
    if (entry.path().filename().string().starts_with("vexroad-store-"))
      left.push_back(entry.path());
  }
  EXPECT_TRUE(left.empty()) << "the private copy is removed once read";
}

TEST(KeyValueStoreOpenTest, ANamedPipeAtTheStoreOrItsLogRunsFromMemoryAtOnce) {
  for (const std::string name : {"prefs.sqlite3", "prefs.sqlite3-wal"}) {
    SCOPED_TRACE(name);
    testing::TempDir dir;
    const std::filesystem::path pipe = dir.Path() / name;
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    testing::LogCapture log;
    KeyValueStore& store = KeyValueStore::Instance();
    // Opening a named pipe for reading normally blocks until a writer comes, so Open runs inside a
    // helper that copes with a call that hangs.
    EXPECT_TRUE(
        testing::ReturnsDespitePipe(pipe, [&] { store.Open(dir.Path() / "prefs.sqlite3"); }));
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_EQ(log.CountContaining(name + " is not a regular file"), 1);
    store.Close();
  }
}

TEST(KeyValueStoreOpenTest, EachDamagedFileIsKeptUnderANameOfItsOwn) {
  testing::TempDir dir;
  const std::filesystem::path file = dir.Path() / "prefs.sqlite3";
  KeyValueStore& store = KeyValueStore::Instance();
  // Within one second both get the same time stamp: only the counter keeps them apart.
  for (const char* garbage : {"first damaged file", "second damaged file"}) {
    // The stream is a temporary and closes at the end of the statement, so the bytes are on file
    // before Open. In the second round it overwrites the fresh store that the first round left
    // there.
    std::ofstream(file, std::ios::binary) << garbage;
    store.Open(file);
    store.Close();
  }
  const auto aside = FilesMovedAside(dir.Path());
  ASSERT_EQ(aside.size(), 2u);
  // The texts are 18 and 19 bytes long, so different sizes prove that both were kept, whichever is
  // listed first.
  EXPECT_NE(std::filesystem::file_size(aside[0]), std::filesystem::file_size(aside[1]));
}

TEST(KeyValueStoreOpenTest, AForeignTableLayoutIsReportedWithTheReason) {
  testing::TempDir dir;
  const std::filesystem::path file = dir.Path() / "prefs.sqlite3";
  sqlite3* database = nullptr;
  sqlite3_open(file.c_str(), &database);
  sqlite3_exec(database, "CREATE TABLE prefs (name TEXT, data BLOB);", nullptr, nullptr, nullptr);
  sqlite3_close(database);

  testing::LogCapture log;
  KeyValueStore::Instance().Open(file);
  EXPECT_EQ(log.CountContaining("the prefs table has another layout: "), 1);
  // "not an error" is SQLite's message when its last call succeeded. Nothing fails in SQLite here,
  // the columns just differ, so the reason has to come from the store's own check.
  EXPECT_EQ(log.CountContaining("not an error"), 0);
  KeyValueStore::Instance().Close();
}

TEST(KeyValueStoreOpenTest, ALinkAtTheStoresNameIsNeverFollowed) {
  testing::TempDir dir;
  testing::TempDir outside;
  const std::filesystem::path file = dir.Path() / "prefs.sqlite3";
  // The target does not exist, so an Open that followed the link would create it, and the check
  // for an empty outside folder would notice.
  std::filesystem::create_symlink(outside.Path() / "planted.sqlite3", file);
  testing::LogCapture log;
  KeyValueStore& store = KeyValueStore::Instance();
  store.Open(file);
  EXPECT_FALSE(store.IsPersistent());
  EXPECT_EQ(log.CountContaining("memory only"), 1);
  store.SetInt("coins", 1);
  EXPECT_FALSE(store.Save());
  store.Close();
  EXPECT_TRUE(std::filesystem::is_empty(outside.Path()));
  EXPECT_TRUE(std::filesystem::is_symlink(file)) << "the link is left as it was";
}

}  // namespace
}  // namespace vex
