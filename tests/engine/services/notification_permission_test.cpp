/*
 * Plays a permission request from the settings file through the dialog to the callbacks. Each test
 * writes the answer to use, makes the request and then runs frames, because the outcome is
 * reported from a later frame and not from the request itself. An outcome kept in KeyValueStore
 * can settle a later request without a dialog.
 */
#include "engine/services/notification_permission.hpp"

#include <gtest/gtest.h>

#include "engine/core/application.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/storage/data_files.hpp"
#include "engine/storage/key_value_store.hpp"
#include "tests/support/temp_dir.hpp"

namespace vex {
namespace {

class NotificationPermissionTest : public ::testing::Test {
 protected:
  // The folder has to be set before Configure, which writes the settings file into it.
  void SetUp() override { Application::SetPersistentDataPath(dataDir.Path()); }

  void Configure(const std::string& json) {
    ASSERT_TRUE(DataFiles::WriteAllText(NotificationPermission::kSettingsFileName, json));
  }

  // Each callback adds its own prefix to the name, so one list shows which callback ran, how often
  // and in what order.
  PermissionCallbacks Recording() {
    return {[this](std::string name) { answers.push_back("granted " + name); },
            [this](std::string name) { answers.push_back("denied " + name); },
            [this](std::string name) { answers.push_back("never " + name); }};
  }

  const std::string permission{NotificationPermission::kPostNotifications};
  testing::TempDir dataDir;
  Runtime runtime;
  std::vector<std::string> answers;
};

TEST_F(NotificationPermissionTest,
       TheConfiguredAnswerComesAfterTheDialogAndEachOutcomeIsStoredOrNot) {
  struct Case {
    const char* answer;
    const char* reported;
    bool authorized;
  };
  for (const Case& c : {Case{"granted", "granted ", true}, Case{"denied", "denied ", false},
                        Case{"never_ask_again", "never ", false}}) {
    KeyValueStore::Instance().DeleteAll();  // a fresh install for each case
    answers.clear();
    Configure(std::string(R"({"answerSeconds": 0.5, "answer": ")") + c.answer + "\"}");
    NotificationPermission::RequestUserPermission(permission, Recording());
    EXPECT_TRUE(NotificationPermission::IsDialogShowing());
    // One second is well past the configured half second, and the size check below then catches a
    // missing or repeated answer.
    runtime.RunSeconds(1.f);
    ASSERT_EQ(answers.size(), 1u) << c.answer;
    EXPECT_EQ(answers[0], c.reported + permission);
    EXPECT_FALSE(NotificationPermission::IsDialogShowing());
    EXPECT_EQ(NotificationPermission::HasUserAuthorizedPermission(permission), c.authorized);
  }
}

TEST_F(NotificationPermissionTest, TheDialogInterruptsTheGameUntilThePlayerAnswers) {
  Configure(R"({"answer": "wait"})");
  NotificationPermission::RequestUserPermission(permission, Recording());
  // With "wait" no time limit applies: the game stays paused until Answer is called.
  runtime.RunSeconds(3.f);
  EXPECT_TRUE(Application::IsPaused());
  EXPECT_TRUE(answers.empty());
  NotificationPermission::Answer(PermissionAnswer::Denied);
  runtime.RunFrames(2);
  EXPECT_FALSE(Application::IsPaused());
  EXPECT_EQ(answers, std::vector<std::string>{"denied " + permission});
}

TEST_F(NotificationPermissionTest, AStoredNeverAskAgainAnswersAtOnceWithoutADialog) {
  Configure(R"({"answer": "never_ask_again", "answerSeconds": 0})");
  NotificationPermission::RequestUserPermission(permission, Recording());
  runtime.RunFrames(3);
  // The file would now grant the permission, so a second "never" can come only from the stored
  // answer.
  Configure(R"({"answer": "granted"})");
  NotificationPermission::RequestUserPermission(permission, Recording());
  EXPECT_FALSE(NotificationPermission::IsDialogShowing());
  // Even without a dialog the callback needs frames to arrive.
  runtime.RunFrames(2);
  EXPECT_EQ(answers, (std::vector<std::string>{"never " + permission, "never " + permission}));
}

}  // namespace
}  // namespace vex
