#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "engine/core/application.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/storage/key_value_store.hpp"
#include "tests/support/temp_dir.hpp"

namespace vex {
namespace {

constexpr int kFramesBeforeKill = 25;
constexpr int kFramesPerSave = 3;
constexpr std::size_t kPayloadBytes = 512 * 1024;  // makes every commit take a while

std::string PayloadOf(int frame) {
  std::string payload(kPayloadBytes, static_cast<char>('a' + frame % 26));
  payload.replace(0, std::to_string(frame).size(), std::to_string(frame));
  return payload;
}

std::string PayloadKey(int frame) {
  return "payload " + std::to_string(frame);
}

// The child plays frames as the game does: writes during the frame, handed to the writer at its
// end by the frame loop. Every few frames it also saves, which waits until the writer has
// committed everything, and then reports the frame's number as completed. It goes on until it
// is killed, so the kill lands at an arbitrary point of the writer's work or of a save.
[[noreturn]] void PlayFramesUntilKilled(const std::filesystem::path& file, int reportPipe) {
  KeyValueStore::Instance().Open(file);
  Runtime runtime;
  for (int frame = 0;; ++frame) {
    KeyValueStore::Instance().SetString(PayloadKey(frame), PayloadOf(frame));
    KeyValueStore::Instance().SetInt("last frame", frame);
    runtime.Step();
    if (frame % kFramesPerSave != kFramesPerSave - 1) continue;
    if (!KeyValueStore::Instance().Save()) _exit(1);
    if (write(reportPipe, &frame, sizeof frame) != sizeof frame) _exit(1);
  }
}

// Reads frame reports until `frames` arrived; answers the last one, or -1 on a timeout.
int WaitForFrames(int reportPipe, int frames) {
  int last = -1;
  while (last + 1 < frames) {
    pollfd ready{reportPipe, POLLIN, 0};
    if (poll(&ready, 1, 60'000) != 1) return -1;
    int frame = -1;
    if (read(reportPipe, &frame, sizeof frame) != sizeof frame) return -1;
    last = frame;
  }
  return last;
}

TEST(KeyValueStoreCrashTest, AKilledGameLosesNothingCommittedBeforeItsLastCompletedSave) {
  testing::TempDir dir;
  const std::filesystem::path file = dir.Path() / "prefs.sqlite3";
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);

  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipeEnds[0]);
    PlayFramesUntilKilled(file, pipeEnds[1]);
  }
  close(pipeEnds[1]);
  const int lastCompleted = WaitForFrames(pipeEnds[0], kFramesBeforeKill);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  close(pipeEnds[0]);
  ASSERT_GE(lastCompleted, kFramesBeforeKill - 1) << "the child stopped reporting frames";
  ASSERT_TRUE(WIFSIGNALED(status));

  KeyValueStore& store = KeyValueStore::Instance();
  store.Open(file);
  ASSERT_TRUE(store.IsPersistent());
  // Every frame is either all there or not there at all, and the frames there are the first
  // ones, in order: the writer may have committed frames after the last save, never skipped one.
  const int lastStored = store.GetInt("last frame", -1);
  EXPECT_GE(lastStored, lastCompleted);
  for (int frame = 0; frame <= lastStored; ++frame) {
    ASSERT_EQ(store.GetString(PayloadKey(frame)), PayloadOf(frame)) << "frame " << frame;
  }
  EXPECT_FALSE(store.HasKey(PayloadKey(lastStored + 1)));
  store.Close();
}

}  // namespace
}  // namespace vex
