/*
 * Writes files through a worker and checks how the end is reported: Wait blocks until the write is
 * over, after which both the object's flags and the callback's argument tell the result.
 */
#include "engine/storage/async_file_write.hpp"

#include <gtest/gtest.h>

#include <atomic>

#include "engine/core/application.hpp"
#include "engine/storage/data_files.hpp"
#include "tests/support/temp_dir.hpp"

namespace vex {
namespace {

class AsyncFileWriteTest : public ::testing::Test {
 protected:
  void SetUp() override { Application::SetPersistentDataPath(dir_.Path()); }
  testing::TempDir dir_;
};

TEST_F(AsyncFileWriteTest, WritesOnAWorkerAndRaisesBothFlags) {
  const std::vector<std::uint8_t> picture(3 * 1024 * 1024, 0x5a);
  // Atomic because the callback may run on the worker's thread.
  std::atomic<bool> loaded{false};
  AsyncFileWrite write("promo.png", picture, [&](bool) { loaded = true; });
  write.Wait();
  EXPECT_TRUE(write.IsDone());
  EXPECT_TRUE(write.Succeeded());
  EXPECT_TRUE(loaded);
  EXPECT_EQ(DataFiles::ReadAllBytes("promo.png"), picture);
}

TEST_F(AsyncFileWriteTest, FailuresEndTheWriteUnsuccessfully) {
  // A folder that isn't empty holds this name, so no file can take it.
  std::filesystem::create_directories(dir_.Path() / "folder in the way" / "x");
  for (const std::string name : {"../escape.png", "folder in the way"}) {
    SCOPED_TRACE(name);
    std::atomic<int> endings{0};
    std::atomic<bool> reportedSuccess{true};
    {
      // The inner scope destroys the writer before the endings are counted, so a second report
      // from its destructor would show up too.
      AsyncFileWrite write(name, {1, 2, 3}, [&](bool succeeded) {
        reportedSuccess = succeeded;
        ++endings;
      });
      write.Wait();
      EXPECT_TRUE(write.IsDone());
      EXPECT_FALSE(write.Succeeded());
    }
    EXPECT_EQ(endings, 1);
    EXPECT_FALSE(reportedSuccess);
  }
  EXPECT_FALSE(std::filesystem::exists(dir_.Path().parent_path() / "escape.png"));
}

}  // namespace
}  // namespace vex
