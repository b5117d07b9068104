/*
 * Checks that reads and writes by name stay inside the data folder and that failures leave nothing
 * half done. A name is first checked as text and against links, then the open itself refuses
 * links, pipes and files with a second name. ReplaceAtomically differs from the other writers: it
 * puts a new file under the name, so it may replace such an entry without touching what is behind
 * it. Refusals come back as false or an empty optional with a log line, which the tests count.
 */
#include "engine/storage/data_files.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>

#include "engine/core/application.hpp"
#include "engine/storage/file_io.hpp"
#include "tests/engine/storage/log_capture.hpp"
#include "tests/support/child_process.hpp"
#include "tests/support/temp_dir.hpp"

namespace vex {
namespace {

class DataFilesTest : public ::testing::Test {
 protected:
  // The data folder lies one level below the temporary one, so that "outside" is a real neighbour
  // which "../outside/file" would reach.
  void SetUp() override {
    std::filesystem::create_directories(DataFolder());
    Application::SetPersistentDataPath(DataFolder());
  }
  std::filesystem::path DataFolder() const { return dir_.Path() / "data"; }
  std::filesystem::path Outside() const { return dir_.Path() / "outside"; }
  // Lists folders as well as files, so leftovers of either kind show up. The names are sorted
  // because directory iteration has no fixed order, and the iterator doesn't enter linked folders
  // by default, so a link appears as a single name.
  std::vector<std::string> FilesInDataFolder() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(DataFolder())) {
      names.push_back(entry.path().lexically_relative(DataFolder()).string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  testing::TempDir dir_;
};

std::vector<std::uint8_t> Bytes(std::string_view text) {
  return {text.begin(), text.end()};
}

TEST_F(DataFilesTest, NamesThatLeaveTheDataFolderAreRefusedWithALogLine) {
  std::filesystem::create_directories(Outside());
  std::filesystem::create_directory_symlink(Outside(), DataFolder() / "link");
  // The length 9 keeps the zero byte inside the string (4 + 1 + 4). Without it the name would end
  // at "file" and look harmless, which is also how a C call would read it.
  const std::vector<std::string> refused = {
      "",
      "/etc/passwd",
      (Outside() / "file").string(),
      "../outside/file",
      "sub/../../outside/file",
      "sub/../file",  // stays inside, but ".." is never taken from stored or remote text
      "..",
      ".",
      std::string("file\0.txt", 9),
      "link/file",  // the folder's own link points outside
  };
  for (const std::string& name : refused) {
    SCOPED_TRACE(name);
    testing::LogCapture log;
    EXPECT_FALSE(DataFiles::PathOf(name));
    EXPECT_FALSE(DataFiles::WriteAllText(name, "escaped"));
    EXPECT_FALSE(DataFiles::ReplaceAtomically(name, Bytes("escaped")));
    EXPECT_FALSE(DataFiles::ReadAllBytes(name));
    EXPECT_FALSE(DataFiles::Exists(name));
    // Five calls, one line each: even the queries PathOf and Exists report a bad name.
    EXPECT_EQ(log.CountContaining("refused the file name"), 5);
  }
  EXPECT_TRUE(std::filesystem::is_empty(Outside()));
  // The link made above is the sole entry, so no refused write created "sub" on its way.
  EXPECT_EQ(FilesInDataFolder(), std::vector<std::string>{"link"});
}

TEST_F(DataFilesTest, NoWriterFollowsALinkToAFileThatDoesNotExistYet) {
  // A dangling link resolves to nothing, so only the write itself can refuse it.
  std::filesystem::create_directories(Outside());
  // The target does not exist. An ordinary open that creates files would follow the link and make
  // "planted" outside.
  std::filesystem::create_symlink(Outside() / "planted", DataFolder() / "run.txt");
  const std::vector<std::string> lines = {"line"};
  const std::vector<std::pair<std::string, std::function<bool()>>> writers = {
      {"bytes", [] { return DataFiles::WriteAllBytes("run.txt", Bytes("escaped")); }},
      {"text", [] { return DataFiles::WriteAllText("run.txt", "escaped"); }},
      {"lines", [&] { return DataFiles::WriteAllLines("run.txt", lines); }},
      {"append", [] { return DataFiles::AppendText("run.txt", "escaped"); }},
  };
  for (const auto& [writer, write] : writers) {
    SCOPED_TRACE(writer);
    testing::LogCapture log;
    EXPECT_FALSE(write());
    EXPECT_EQ(log.CountContaining("it is a link"), 1);
  }
  EXPECT_TRUE(std::filesystem::is_empty(Outside()));
  // The atomic replace swaps the link itself for a file of its own.
  EXPECT_TRUE(DataFiles::ReplaceAtomically("run.txt", Bytes("replaced")));
  // The replaced entry was the link, so its target still hasn't been created.
  EXPECT_TRUE(std::filesystem::is_empty(Outside()));
  EXPECT_EQ(DataFiles::ReadAllBytes("run.txt"), Bytes("replaced"));
}

TEST_F(DataFilesTest, AFolderNameIsRefusedBeforeAnyFolderIsMade) {
  for (const std::string name : {"a/.", "a/", "a/b/."}) {
    SCOPED_TRACE(name);
    testing::LogCapture log;
    EXPECT_FALSE(DataFiles::WriteAllText(name, "x"));
    EXPECT_FALSE(DataFiles::ReplaceAtomically(name, Bytes("x")));
    // One line from each of the two writers.
    EXPECT_EQ(log.CountContaining("names a folder"), 2);
  }
  // "a/b/." could leave "a" and "a/b" behind if parent folders were made before the name was
  // checked.
  EXPECT_TRUE(std::filesystem::is_empty(DataFolder()));
}

TEST_F(DataFilesTest, AppendAddsToTheEndAndCreatesAMissingFile) {
  // The "logs" folder doesn't exist yet, so appending has to make it as well as the file.
  ASSERT_TRUE(DataFiles::AppendText("logs/events.jsonl", "one\n"));
  ASSERT_TRUE(DataFiles::AppendText("logs/events.jsonl", "two\n"));
  EXPECT_EQ(DataFiles::ReadAllLines("logs/events.jsonl"), (std::vector<std::string>{"one", "two"}));
}

TEST_F(DataFilesTest, NamesInsideTheFolderResolveBelowIt) {
  // A leading "./" and letters outside ASCII are fine; what counts is where the name leads.
  for (const std::string name : {"a.txt", "replays/level_car.txt", "ファイル.png", "./b"}) {
    SCOPED_TRACE(name);
    const auto path = DataFiles::PathOf(name);
    ASSERT_TRUE(path);
    // rfind with position 0 tests for a prefix. The folder is made canonical first, because the
    // path to the temporary folder may itself contain links.
    EXPECT_EQ(path->parent_path().string().rfind(
                  std::filesystem::weakly_canonical(DataFolder()).string(), 0),
              0u);
  }
}

TEST_F(DataFilesTest, BytesTextAndLinesReadBackAsWritten) {
  // Zero bytes, 0xff and a line feed would show any text conversion or early stop at a zero.
  const std::vector<std::uint8_t> bytes = {0, 1, 2, 0xff, 0, '\n'};
  ASSERT_TRUE(DataFiles::WriteAllBytes("pictures/promo.png", bytes));
  EXPECT_TRUE(DataFiles::Exists("pictures/promo.png"));
  EXPECT_EQ(DataFiles::ReadAllBytes("pictures/promo.png"), bytes);

  const std::vector<std::string> lines = {"3", "car name", "", "1.5", "True"};
  ASSERT_TRUE(DataFiles::WriteAllLines("replays/run.txt", lines));
  // Each line gets a line feed, the last one too, and an empty line in the middle is kept. That is
  // why reading gives back the same five lines.
  EXPECT_EQ(DataFiles::ReadAllBytes("replays/run.txt"), Bytes("3\ncar name\n\n1.5\nTrue\n"));
  EXPECT_EQ(DataFiles::ReadAllLines("replays/run.txt"), lines);

  // Overwriting with a shorter text leaves nothing of the old one.
  ASSERT_TRUE(DataFiles::WriteAllText("replays/run.txt", "short"));
  EXPECT_EQ(DataFiles::ReadAllLines("replays/run.txt"), std::vector<std::string>{"short"});

  EXPECT_FALSE(DataFiles::Exists("missing.txt"));
  // A missing file gives no value, which differs from the empty content of an existing empty file.
  EXPECT_FALSE(DataFiles::ReadAllBytes("missing.txt"));
  EXPECT_FALSE(DataFiles::ReadAllLines("missing.txt"));
}

TEST_F(DataFilesTest, ReadLinesAcceptsOtherLineEnds) {
  // A line feed ends a line and doesn't start another: "\n" is one empty line and an empty text is
  // none. The last line may lack its end, and a carriage return before the line feed is dropped.
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {"", {}},
      {"\n", {""}},
      {"one", {"one"}},
      {"one\r\ntwo\r\n", {"one", "two"}},
      {"one\n\ntwo", {"one", "", "two"}},
  };
  for (const auto& [text, lines] : cases) {
    SCOPED_TRACE(text);
    ASSERT_TRUE(DataFiles::WriteAllText("lines.txt", text));
    EXPECT_EQ(DataFiles::ReadAllLines("lines.txt"), lines);
  }
}

TEST_F(DataFilesTest, AtomicReplaceSwapsTheContentAndLeavesNoTemporaryFile) {
  ASSERT_TRUE(DataFiles::WriteAllText("promo.png", "old picture"));
  ASSERT_TRUE(DataFiles::ReplaceAtomically("promo.png", Bytes("new picture")));
  EXPECT_EQ(DataFiles::ReadAllBytes("promo.png"), Bytes("new picture"));
  ASSERT_TRUE(DataFiles::ReplaceAtomically("new/first.bin", Bytes("made")));
  // The full listing would show a temporary file left beside either target.
  EXPECT_EQ(FilesInDataFolder(), (std::vector<std::string>{"new", "new/first.bin", "promo.png"}));
}

TEST_F(DataFilesTest, AFailedAtomicReplaceLeavesNoTemporaryFileBehind) {
  // A folder in the way of the rename: the new content cannot take the name.
  std::filesystem::create_directories(DataFolder() / "taken" / "inner");
  testing::LogCapture log;
  EXPECT_FALSE(DataFiles::ReplaceAtomically("taken", Bytes("new")));
  EXPECT_EQ(log.CountContaining("cannot write"), 1);
  // The folder keeps its content, and the new bytes written before the failed rename are gone.
  EXPECT_EQ(FilesInDataFolder(), (std::vector<std::string>{"taken", "taken/inner"}));
}

TEST_F(DataFilesTest, ANamedPipeAtAFilesNameIsRefusedWithoutWaitingForAPeer) {
  const std::filesystem::path pipe = DataFolder() / "events.jsonl";
  // Opening a pipe normally blocks until some process opens the other end, so a plain read or
  // write here could hang the game.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
  const std::vector<std::pair<std::string, std::function<bool()>>> uses = {
      {"read", [] { return DataFiles::ReadAllBytes("events.jsonl").has_value(); }},
      {"size", [] { return DataFiles::SizeOf("events.jsonl").has_value(); }},
      {"write", [] { return DataFiles::WriteAllText("events.jsonl", "x"); }},
      {"append", [] { return DataFiles::AppendText("events.jsonl", "x\n"); }},
  };
  for (const auto& [use, call] : uses) {
    SCOPED_TRACE(use);
    testing::LogCapture log;
    // Starts as true so that a call which never ran can't pass for a refusal.
    bool answer = true;
    EXPECT_TRUE(testing::ReturnsDespitePipe(pipe, [&] { answer = call(); }));
    EXPECT_FALSE(answer);
    EXPECT_EQ(log.CountContaining("it is not a regular file"), 1);
  }
  // A whole replace swaps the pipe for a file of its own.
  EXPECT_TRUE(DataFiles::ReplaceAtomically("events.jsonl", "replaced"));
  EXPECT_EQ(DataFiles::ReadAllBytes("events.jsonl"), Bytes("replaced"));
}

TEST_F(DataFilesTest, AFolderSwappedForALinkDuringAWriteKeepsTheWriteInside) {
  std::filesystem::create_directories(Outside());
  std::filesystem::create_directories(DataFolder() / "replays");
  // Between the check of the name and the open, "replays" becomes a link to a folder outside.
  FileIo::SetBeforeOpenHook([this] {
    std::filesystem::remove_all(DataFolder() / "replays");
    std::filesystem::create_directory_symlink(Outside(), DataFolder() / "replays");
  });
  const std::vector<std::pair<std::string, std::function<bool()>>> writers = {
      {"write", [] { return DataFiles::WriteAllText("replays/run.txt", "escaped"); }},
      {"append", [] { return DataFiles::AppendText("replays/run.txt", "escaped"); }},
      {"replace", [] { return DataFiles::ReplaceAtomically("replays/run.txt", "escaped"); }},
  };
  for (const auto& [writer, write] : writers) {
    SCOPED_TRACE(writer);
    // The hook of the round before left a link here. remove deletes the link and not its target,
    // after which a real folder is needed again so that the name check passes.
    std::filesystem::remove(DataFolder() / "replays");
    std::filesystem::create_directories(DataFolder() / "replays");
    testing::LogCapture log;
    EXPECT_FALSE(write());
    EXPECT_EQ(log.CountContaining("lies behind one"), 1);
    EXPECT_TRUE(std::filesystem::is_empty(Outside()));
  }
  // The hook captures this fixture and would otherwise run in later tests, after the fixture is
  // gone.
  FileIo::SetBeforeOpenHook({});
}

TEST_F(DataFilesTest, AFileWithASecondNameIsNeverWrittenInPlace) {
  std::filesystem::create_directories(Outside());
  // The temporary stream closes at the end of the statement, so the six bytes are on disk before
  // the link is made.
  std::ofstream(Outside() / "target") << "theirs";
  // Both names now share one file, and a write in place through the inner name would change the
  // outer one. Unlike with a symbolic link, the path shows nothing of this.
  std::filesystem::create_hard_link(Outside() / "target", DataFolder() / "analytics.jsonl");
  for (const auto& write : std::vector<std::function<bool()>>{
           [] { return DataFiles::AppendText("analytics.jsonl", "ours\n"); },
           [] { return DataFiles::WriteAllText("analytics.jsonl", "ours"); }}) {
    testing::LogCapture log;
    EXPECT_FALSE(write());
    EXPECT_EQ(log.CountContaining("another name too"), 1);
  }
  EXPECT_EQ(std::filesystem::file_size(Outside() / "target"), 6u) << "the other name kept";
  // A whole replace gives the name a file of its own and leaves the other one alone.
  EXPECT_TRUE(DataFiles::ReplaceAtomically("analytics.jsonl", "ours"));
  EXPECT_EQ(std::filesystem::file_size(Outside() / "target"), 6u);
}

TEST_F(DataFilesTest, AFullDiskTakesBackWhatPartOfAnAppendWasWritten) {
  // Exactly 100 bytes, the size the file must have again after the failed append.
  ASSERT_TRUE(DataFiles::AppendText("analytics.jsonl", std::string(99, 'a') + "\n"));
  // The size limit applies to a whole process, so it is set in a child to leave the other tests
  // alone.
  const int exitCode = testing::ExitCodeInChild([] {
    // With 100 bytes present, a limit of 120 lets through 20 of the 50 appended bytes. The write
    // then fails partway, and the append has to cut the file back to 100. The signal is ignored
    // because by default it would end the process before the append could clean up.
    testing::LimitFileSize(120, /*ignoreSignal=*/true);
    return DataFiles::AppendText("analytics.jsonl", std::string(49, 'b') + "\n") ? 1 : 0;
  });
  EXPECT_EQ(exitCode, 0) << "1: the append reported success, -1: the limit killed the process";
  EXPECT_EQ(DataFiles::SizeOf("analytics.jsonl"), 100u) << "no torn line is left";
}

TEST_F(DataFilesTest, ABoundedReadRefusesALargerFileAndAnEndReadKeepsTheNewestBytes) {
  ASSERT_TRUE(DataFiles::WriteAllText("log.txt", "0123456789"));
  testing::LogCapture log;
  // The bound is inclusive: the ten bytes are refused at 9 and read at 10.
  EXPECT_FALSE(DataFiles::ReadAllBytes("log.txt", 9));
  EXPECT_EQ(log.CountContaining("larger than 9 bytes"), 1);
  EXPECT_EQ(DataFiles::ReadAllBytes("log.txt", 10), Bytes("0123456789"));
  EXPECT_EQ(DataFiles::ReadEnd("log.txt", 4), Bytes("6789"));
  // Asking for more than the file holds gives the whole content and is no error.
  EXPECT_EQ(DataFiles::ReadEnd("log.txt", 40), Bytes("0123456789"));
}

}  // namespace
}  // namespace vex
