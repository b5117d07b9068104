#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <string>
#include <thread>

namespace vex::testing {

// Runs `body` in a forked child and answers its exit code; -1 when it did not exit by itself
// (a signal killed it).
template <class Body>
int ExitCodeInChild(Body body) {
  const pid_t child = fork();
  if (child == 0) _exit(body());
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Set in a process started by RunCurrentTestInFreshProcess.
constexpr const char* kFreshProcessVariable = "VEX_TEST_FRESH_PROCESS";

inline bool InFreshProcess() {
  return std::getenv(kFreshProcessVariable) != nullptr;
}

// Runs the current test once more, alone, in a new process of this test binary, and answers its
// exit code (0 when it passed). For a test of what a library keeps for the life of the process
// (SDL keeps the video driver of the first window): the test does its checks when
// InFreshProcess() and only this otherwise. A fork alone would inherit that state, and the
// library's threads would be missing from it.
inline int RunCurrentTestInFreshProcess() {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string filter =
      std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
  const pid_t child = fork();
  if (child == 0) {
    setenv(kFreshProcessVariable, "1", 1);
    execl("/proc/self/exe", "fresh-test", filter.c_str(), "--gtest_brief=1",
          static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// In a child: files may grow to `bytes` and no further, as under `ulimit -f`. `ignoreSignal`
// makes writes past the limit fail instead of killing the process, as the game does.
inline void LimitFileSize(rlim_t bytes, bool ignoreSignal) {
  if (ignoreSignal) std::signal(SIGXFSZ, SIG_IGN);
  const rlimit limit{bytes, bytes};
  setrlimit(RLIMIT_FSIZE, &limit);
}

// Runs `call` and answers whether it returned within a few seconds. A call that blocks on the
// named pipe at `pipe` is then set free by opening the pipe's other ends, so the test can go on.
template <class Call>
bool ReturnsDespitePipe(const std::filesystem::path& pipe, Call call) {
  std::signal(SIGPIPE, SIG_IGN);  // a writer set free must not end the test process
  auto done = std::async(std::launch::async, call);
  if (done.wait_for(std::chrono::seconds(5)) == std::future_status::ready) return true;
  const int freeing = open(pipe.c_str(), O_RDWR | O_NONBLOCK);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  if (freeing >= 0) close(freeing);
  done.wait();
  return false;
}

}  // namespace vex::testing
