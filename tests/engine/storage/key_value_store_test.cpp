/*
 * Tests KeyValueStore in one process, from the setters to the bytes in the SQLite file. A change
 * first lives in memory, the end of a frame hands it to a background writer, and the writer
 * commits it. Save and Close wait for that, and WaitForWriter waits for what was handed over.
 * Tests look at the result either by reopening the store, so that values must come from the file,
 * or with a StoreFileProbe that reads the file on its own while the store stays open.
 */
#include "engine/storage/key_value_store.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <thread>
#include <variant>

#include "engine/core/application.hpp"
#include "engine/core/engine_system.hpp"
#include "engine/core/scene.hpp"
#include "engine/runtime/runtime.hpp"
#include "tests/engine/storage/log_capture.hpp"
#include "tests/engine/storage/store_file_probe.hpp"
#include "tests/support/temp_dir.hpp"

namespace vex {
namespace {

// The store outlives the tests, being one instance for the process, so each test gets a new folder
// and closes the store at its end.
class KeyValueStoreTest : public ::testing::Test {
 protected:
  // Sets the folder before the first use, since a store that was not opened explicitly opens its
  // default file there.
  void SetUp() override { Application::SetPersistentDataPath(dir_.Path()); }
  // Runs before dir_ is destroyed, so the store lets go of the file while its folder still exists;
  // it also keeps one test's values out of the next.
  void TearDown() override { store_.Close(); }

  std::filesystem::path StoreFile() const { return dir_.Path() / "prefs.sqlite3"; }
  // Close also commits what is pending, so tests call this without a Save. What is read afterwards
  // was loaded from the file.
  void Reopen() {
    store_.Close();
    store_.Open(StoreFile());
  }
  std::vector<std::filesystem::path> FilesMovedAside() const {
    std::vector<std::filesystem::path> aside;
    for (const auto& entry : std::filesystem::directory_iterator(dir_.Path())) {
      if (entry.path().filename().string().starts_with("prefs.sqlite3.corrupt-")) {
        aside.push_back(entry.path());
      }
    }
    return aside;
  }

  testing::TempDir dir_;
  KeyValueStore& store_ = KeyValueStore::Instance();
};

// The type held in value picks the setter, and after reopening the getter, that the test uses.
struct RoundTripCase {
  std::string key;
  StoredValue value;
};

TEST_F(KeyValueStoreTest, ValuesOfEveryTypeSurviveReopeningTheFile) {
  // Covers the ends of the ranges, quotes, SQL text, several scripts, the empty key, a 4 MiB text
  // and a key of 10,000 characters, all in one file, so a key that damaged another would show.
  const std::vector<RoundTripCase> cases = {
      {"int", std::int32_t{42}},
      {"negative int", std::numeric_limits<std::int32_t>::min()},
      {"float", 3.25f},
      {"whole float", 3.0f},  // stays a float, not an int
      {"tiny float", std::numeric_limits<float>::denorm_min()},
      {"text", std::string("hello")},
      {"empty text", std::string()},
      {"it's \"quoted\"", std::string("value with 'quotes' and \"doubles\"")},
      {"'); DROP TABLE prefs; --", std::string("keys never reach SQL text")},
      {"ключ 鍵 🚗", std::string("ценность 値 🏁")},
      {"", std::string("the empty key is a key too")},
      {"long value", std::string(4 * 1024 * 1024, 'x')},
      {std::string(10'000, 'k'), std::int32_t{7}},
  };
  for (const auto& [key, value] : cases) {
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          // Each setter takes one type, so the branches must be chosen at compile time; a plain if
          // would have to compile all three calls for every type.
          if constexpr (std::is_same_v<T, std::int32_t>) store_.SetInt(key, v);
          if constexpr (std::is_same_v<T, float>) store_.SetFloat(key, v);
          if constexpr (std::is_same_v<T, std::string>) store_.SetString(key, v);
        },
        value);
  }

  Reopen();

  for (const auto& [key, value] : cases) {
    // One key has 10,000 characters; the trace shows only the first 40.
    SCOPED_TRACE(key.substr(0, 40));
    ASSERT_TRUE(store_.HasKey(key));
    if (const auto* integer = std::get_if<std::int32_t>(&value)) {
      // The default passed here is none of the stored values, so a value that was lost cannot pass
      // for one that was read.
      EXPECT_EQ(store_.GetInt(key, -1), *integer);
    } else if (const auto* real = std::get_if<float>(&value)) {
      EXPECT_EQ(store_.GetFloat(key, -1.f), *real);
      // Shows that the type survived too: had 3.0f come back as an integer, this would give 3.
      EXPECT_EQ(store_.GetInt(key, -1), -1);
    } else {
      EXPECT_EQ(store_.GetString(key, "default"), std::get<std::string>(value));
    }
  }
}

TEST_F(KeyValueStoreTest, AReadOfAnotherTypeGivesTheCallersDefault) {
  store_.SetString("text", "12");
  store_.SetInt("int", 5);
  store_.SetFloat("float", 1.5f);

  EXPECT_EQ(store_.GetInt("text", 0), 0);  // a text read as int gives 0, not 12
  EXPECT_EQ(store_.GetInt("text", 9), 9);
  EXPECT_EQ(store_.GetFloat("text", 2.f), 2.f);
  // Even int to float, which would lose nothing for 5, is not converted: the type must match
  // exactly.
  EXPECT_EQ(store_.GetFloat("int", 2.f), 2.f);
  EXPECT_EQ(store_.GetString("int", "d"), "d");
  EXPECT_EQ(store_.GetInt("float", 3), 3);
  EXPECT_EQ(store_.GetInt("missing", 4), 4);
  EXPECT_EQ(store_.GetString("missing"), "");

  // A write of another type replaces the type as well as the value, across a reopen too.
  store_.SetFloat("int", 0.5f);
  Reopen();
  EXPECT_TRUE(store_.HasKey("int"));
  EXPECT_EQ(store_.GetInt("int", -1), -1);
  EXPECT_EQ(store_.GetFloat("int", -1.f), 0.5f);
}

TEST_F(KeyValueStoreTest, DeletedKeysAreGoneAtOnceAndAfterReopening) {
  store_.SetInt("kept", 1);
  store_.SetInt("deleted", 2);
  store_.SetString("deleted then written", "old");
  // Saved first, so that the deletes below have to remove rows from the file and not just drop
  // changes that were never written.
  ASSERT_TRUE(store_.Save());

  store_.DeleteKey("deleted");
  // Deleted and written again before the next commit: the two changes must keep their order, or
  // the delete would remove the new value.
  store_.DeleteKey("deleted then written");
  store_.SetString("deleted then written", "new");
  // Deleting a key that does not exist is allowed and does nothing.
  store_.DeleteKey("never written");
  EXPECT_FALSE(store_.HasKey("deleted"));
  EXPECT_EQ(store_.GetInt("deleted", -1), -1);

  Reopen();
  EXPECT_TRUE(store_.HasKey("kept"));
  EXPECT_FALSE(store_.HasKey("deleted"));
  EXPECT_EQ(store_.GetString("deleted then written"), "new");
}

TEST_F(KeyValueStoreTest, DeleteAllRemovesWhatWasStoredButNotWhatIsWrittenAfter) {
  store_.SetInt("a", 1);
  store_.SetString("b", "two");
  // Puts both values in the file, so DeleteAll has to clear stored rows as well as memory.
  ASSERT_TRUE(store_.Save());

  store_.DeleteAll();
  EXPECT_FALSE(store_.HasKey("a"));
  // Lands in the same batch as the full delete, so the writer has to clear first and then add
  // this; the other way round it would be lost.
  store_.SetInt("after", 3);

  Reopen();
  EXPECT_FALSE(store_.HasKey("a"));
  EXPECT_FALSE(store_.HasKey("b"));
  EXPECT_EQ(store_.GetInt("after"), 3);
}

TEST_F(KeyValueStoreTest, ChangesReachTheFileAtTheEndOfTheFrame) {
  Runtime runtime;
  store_.Open(StoreFile());
  store_.SetInt("score", 10);
  store_.SetString("name", "vex");
  // Before the frame ends the value is in memory only, and the probe, reading the file, finds
  // nothing.
  EXPECT_FALSE(testing::StoreFileProbe(StoreFile()).ValueText("score"));

  runtime.Step();
  // Step only hands the changes over; without this wait the probe could look before the commit.
  ASSERT_TRUE(store_.WaitForWriter());

  const testing::StoreFileProbe probe(StoreFile());
  EXPECT_EQ(probe.ValueText("score"), "10");
  EXPECT_EQ(probe.ValueText("name"), "vex");
  EXPECT_FALSE(store_.HasPendingChanges());

  // A delete takes the same path as a value: it leaves the file only after the frame's end and the
  // commit.
  store_.DeleteKey("score");
  runtime.Step();
  ASSERT_TRUE(store_.WaitForWriter());
  EXPECT_FALSE(testing::StoreFileProbe(StoreFile()).ValueText("score"));
}

TEST_F(KeyValueStoreTest, AFailedCommitKeepsTheChangesAndRetriesNextFrame) {
  Runtime runtime;
  store_.Open(StoreFile());
  sqlite3* otherWriter = nullptr;
  sqlite3_open(StoreFile().c_str(), &otherWriter);
  // BEGIN IMMEDIATE takes SQLite's write lock at once and holds it, so the store's commits fail
  // until the ROLLBACK below.
  ASSERT_EQ(sqlite3_exec(otherWriter, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

  testing::LogCapture log;
  store_.SetInt("score", 1);
  store_.SetInt("best", 9);
  runtime.Step();
  // Later frames' changes join the failed ones, a later value or delete of a key winning.
  store_.SetInt("laps", 2);
  store_.SetInt("score", 3);
  store_.DeleteKey("best");
  runtime.Step();
  // Save has to return false and not wait for good, and the changes must stay pending so that a
  // later frame can try again.
  EXPECT_FALSE(store_.Save());
  EXPECT_TRUE(store_.HasPendingChanges());
  // Three attempts could have failed by now, two frames and the Save, yet only the first failure
  // is reported.
  EXPECT_EQ(log.CountContaining("cannot write"), 1);  // once per run of failures

  sqlite3_exec(otherWriter, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(otherWriter);
  // This frame changes nothing itself; the kept changes alone have to cause the retry.
  runtime.Step();
  EXPECT_TRUE(store_.WaitForWriter());
  EXPECT_FALSE(store_.HasPendingChanges());
  EXPECT_EQ(log.CountContaining("works again"), 1);
  const testing::StoreFileProbe probe(StoreFile());
  // The merged batch holds the latest state of each key: score went from 1 to 3, laps is 2, and
  // best was set to 9 and then deleted, so it never reaches the file.
  EXPECT_EQ(probe.ValueText("score"), "3");
  EXPECT_EQ(probe.ValueText("laps"), "2");
  EXPECT_FALSE(probe.ValueText("best"));
}

TEST_F(KeyValueStoreTest, PauseFocusLossAndQuitWaitUntilTheChangesAreInTheFile) {
  const std::vector<std::pair<std::string, std::function<void()>>> notifications = {
      {"pause", [] { Application::NotifyPause(true); }},
      {"focus loss", [] { Application::NotifyFocus(false); }},
      {"quit", [] { Application::NotifyQuitting(); }},
  };
  store_.Open(StoreFile());
  for (const auto& [name, notify] : notifications) {
    SCOPED_TRACE(name);
    // Each round stores its own name, so a value left from the round before cannot pass.
    store_.SetString("last", name);
    notify();
    // Probed right after the notification without WaitForWriter: the notification itself must not
    // return before the commit, since the process may be stopped next.
    EXPECT_EQ(testing::StoreFileProbe(StoreFile()).ValueText("last"), name);
  }
}

TEST_F(KeyValueStoreTest, ASceneChangeHandsTheChangesToTheWriter) {
  Scene scene("level", -1);
  store_.Open(StoreFile());
  store_.SetString("last", "scene change");
  // Calls the hook on the engine systems directly, without loading a scene; the store is reached
  // as one of them.
  EngineSystems::ForEach([&](EngineSystem& s) { s.OnSceneUnloading(scene); });
  // Unlike pause or quit, a scene change only hands the changes over, so the test has to wait
  // before it looks.
  ASSERT_TRUE(store_.WaitForWriter());
  EXPECT_EQ(testing::StoreFileProbe(StoreFile()).ValueText("last"), "scene change");
}

TEST_F(KeyValueStoreTest, AWriterIdleForLongStillWritesTheNextFrameOnItsOwn) {
  // After a while without work the writer sleeps until a hand-over wakes it; nothing here waits
  // for it, so a hand-over that failed to wake it would leave the change unwritten.
  Runtime runtime;
  store_.Open(StoreFile());
  store_.SetInt("early", 1);
  runtime.Step();
  ASSERT_TRUE(store_.WaitForWriter());
  // Gives the writer time to run out of work and fall asleep before the next hand-over.
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));

  store_.SetInt("late", 2);
  runtime.Step();
  // A steady clock does not jump when the system time is changed, so the limit is five real
  // seconds.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!testing::StoreFileProbe(StoreFile()).ValueText("late") &&
         std::chrono::steady_clock::now() < giveUp) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // Decides the test: after a timeout the probe still finds no value and this fails.
  EXPECT_EQ(testing::StoreFileProbe(StoreFile()).ValueText("late"), "2");
}

TEST_F(KeyValueStoreTest, FramesOfChangesReachTheFileInTheOrderTheyWereMade) {
  // Many frames handed over faster than the writer commits them: later frames join waiting
  // ones, and a key changed in several frames ends with its last value.
  Runtime runtime;
  store_.Open(StoreFile());
  for (int frame = 0; frame < 200; ++frame) {
    store_.SetInt("frame", frame);
    // Seven keys take turns, and the length depends on the frame, so the text read back tells
    // which frame wrote it.
    store_.SetString("text " + std::to_string(frame % 7), std::string(frame * 100, 'a'));
    if (frame == 120) store_.SetInt("gone", 1);
    // Comes after this frame's own writes and removes them too, along with "gone" from frame 120.
    // Later frames write the other keys again.
    if (frame == 150) store_.DeleteAll();
    // "text 6" is written last in frame 195 (195 % 7 is 6) and would be next in 202, which never
    // comes, so this delete is final.
    if (frame == 197) store_.DeleteKey("text 6");
    runtime.Step();
  }
  ASSERT_TRUE(store_.Save());
  Reopen();
  EXPECT_EQ(store_.GetInt("frame"), 199);
  EXPECT_FALSE(store_.HasKey("gone"));
  EXPECT_FALSE(store_.HasKey("text 6"));
  for (int text = 0; text < 6; ++text) {
    SCOPED_TRACE(text);
    // The last frame that wrote each text, all of them after the full delete at 150.
    const int last = 199 - (199 - text) % 7;
    // For text 0, (199 - 0) % 7 is 3, so its last frame is 196 and its length 19600; for text 4 it
    // is 195 % 7 = 6, giving frame 193, the earliest of the six.
    EXPECT_EQ(store_.GetString("text " + std::to_string(text)), std::string(last * 100, 'a'));
  }
}

TEST_F(KeyValueStoreTest, ATextCanBeReadIntoABufferOrInPlace) {
  store_.SetString("long", std::string(1000, 'x'));
  store_.SetInt("int", 1);
  // Holds old content, so the check below shows that ReadString replaces the buffer and does not
  // append to it.
  std::string buffer = "old";
  store_.ReadString("long", buffer);
  EXPECT_EQ(buffer, std::string(1000, 'x'));
  store_.ReadString("int", buffer, "default");  // another type reads as the default
  EXPECT_EQ(buffer, "default");
  EXPECT_EQ(store_.ViewString("long"), std::string(1000, 'x'));
  EXPECT_EQ(store_.ViewString("missing", "d"), "d");
}

TEST_F(KeyValueStoreTest, FirstUseOpensTheDefaultFileInTheDataFolder) {
  // No Open before this: the first write has to open the file itself, in the folder that SetUp
  // set.
  store_.SetInt("opened lazily", 1);
  ASSERT_TRUE(store_.Save());
  EXPECT_EQ(store_.FilePath(), StoreFile());
  EXPECT_EQ(testing::StoreFileProbe(StoreFile()).ValueText("opened lazily"), "1");
}

TEST_F(KeyValueStoreTest, AnUnreadableFileIsMovedAsideOnceAndReplacedByAnEmptyStore) {
  const auto makeGarbage = [](const std::filesystem::path& file) {
    std::ofstream(file, std::ios::binary) << "this is not a database, just bytes \x01\x02\xff";
  };
  // A valid SQLite file without a prefs table: it opens without an error, so only a look at its
  // tables shows that it is not a store.
  const auto makeForeignDatabase = [](const std::filesystem::path& file) {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    sqlite3_exec(database, "CREATE TABLE other (x); INSERT INTO other VALUES (1);", nullptr,
                 nullptr, nullptr);
    sqlite3_close(database);
  };
  // Here the table has the right name but other columns, so checking for the name alone would not
  // be enough.
  const auto makeOtherPrefsLayout = [](const std::filesystem::path& file) {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    sqlite3_exec(database, "CREATE TABLE prefs (name TEXT, data BLOB);", nullptr, nullptr, nullptr);
    sqlite3_close(database);
  };
  const std::vector<std::pair<std::string, std::function<void(const std::filesystem::path&)>>>
      cases = {{"garbage bytes", makeGarbage},
               {"another program's database", makeForeignDatabase},
               {"another table layout", makeOtherPrefsLayout}};

  for (const auto& [name, makeBadFile] : cases) {
    SCOPED_TRACE(name);
    // Clears the files of earlier rounds, so that the count of one below is about this round only.
    for (const auto& aside : FilesMovedAside()) std::filesystem::remove(aside);
    makeBadFile(StoreFile());
    // Measured before Open, as afterwards this path holds the new, empty store.
    const auto badBytes = std::filesystem::file_size(StoreFile());

    testing::LogCapture log;
    store_.Open(StoreFile());
    EXPECT_EQ(log.CountContaining("moved it to"), 1);
    EXPECT_TRUE(store_.IsPersistent());
    EXPECT_FALSE(store_.HasKey("x"));

    const auto aside = FilesMovedAside();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(std::filesystem::file_size(aside[0]), badBytes);  // kept as it was

    store_.SetInt("fresh", 1);
    Reopen();
    EXPECT_EQ(store_.GetInt("fresh"), 1);
    // Closed before the file is removed, so that the next round's bad file is not put under a
    // store still in use.
    store_.Close();
    std::filesystem::remove(StoreFile());
  }
}

TEST_F(KeyValueStoreTest, StoredValuesOfUnknownTypesAreSkippedAndTheRestIsKept) {
  {
    sqlite3* database = nullptr;
    sqlite3_open(StoreFile().c_str(), &database);
    // The table has the layout that the store accepts, so only the values are at fault: a blob, an
    // integer above the int32 range and a real above the float range.
    sqlite3_exec(database,
                 "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value);"
                 "INSERT INTO prefs VALUES ('good', 5), ('blob', x'0102'),"
                 "('too big', 5000000000), ('huge real', 1e300);",
                 nullptr, nullptr, nullptr);
    sqlite3_close(database);
  }
  testing::LogCapture log;
  store_.Open(StoreFile());
  EXPECT_EQ(store_.GetInt("good"), 5);
  EXPECT_FALSE(store_.HasKey("blob"));
  EXPECT_FALSE(store_.HasKey("too big"));
  EXPECT_FALSE(store_.HasKey("huge real"));
  // One line gives the number of skipped rows, three of the four.
  EXPECT_EQ(log.CountContaining("skipped 3"), 1);
  // Bad single values are no reason to move the whole file aside, which would lose the good one
  // with them.
  EXPECT_TRUE(FilesMovedAside().empty());
}

TEST_F(KeyValueStoreTest, AStoreThatCannotBeOpenedRunsFromMemoryAndSaysSo) {
  // A folder where the file should be: nothing to move aside, nothing to open.
  std::filesystem::create_directories(StoreFile());
  // The folder with the file's name is in place by now, and the capture starts before Open so that
  // it catches the warning.
  testing::LogCapture log;
  store_.Open(StoreFile());
  EXPECT_FALSE(store_.IsPersistent());
  EXPECT_EQ(log.CountContaining("memory only"), 1);

  store_.SetInt("still works", 3);
  EXPECT_EQ(store_.GetInt("still works"), 3);
  // The value is readable in memory, but Save must not claim success when nothing was written to
  // disk.
  EXPECT_FALSE(store_.Save());  // not reported as saved
  // The folder has to stay where it is, neither replaced by a file nor moved aside.
  EXPECT_TRUE(std::filesystem::is_directory(StoreFile()));
}

}  // namespace
}  // namespace vex
