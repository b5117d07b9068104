/*
 * Runs the consent flow against a settings file: Update determines the consent status, a form is
 * shown if that status requires one, and the player's answer is stored for later launches.
 * CanRequestAds follows the status: false while it is Unknown or Required, true for NotRequired or
 * Obtained. Results arrive through callbacks during runtime frames, so the tests step the runtime
 * before they check them.
 */
#include "engine/services/consent.hpp"

#include <gtest/gtest.h>

#include "engine/core/application.hpp"
#include "engine/net/reachability.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/storage/data_files.hpp"
#include "engine/storage/key_value_store.hpp"
#include "tests/support/temp_dir.hpp"

namespace vex {
namespace {

class ConsentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Application::SetPersistentDataPath(dataDir.Path());
    Reachability::SetOverride(NetworkReachability::ReachableViaLocalAreaNetwork);
  }

  // Only writes the file and triggers no reload, so call it before Update.
  void Configure(const std::string& json) {
    ASSERT_TRUE(DataFiles::WriteAllText(ConsentInformation::kSettingsFileName, json));
  }

  // Runs an update and answers its callback's error (empty text: none).
  std::optional<FormError> Update(ConsentRequestParameters parameters = {}) {
    bool called = false;
    std::optional<FormError> error;
    ConsentInformation::Update(parameters, [&](std::optional<FormError> given) {
      called = true;
      error = given;
    });
    runtime.RunUntil([&] { return called; }, 600);
    // A timeout after 600 frames also leaves the error empty; this check tells it from a real
    // answer without an error.
    EXPECT_TRUE(called);
    return error;
  }

  testing::TempDir dataDir;
  Runtime runtime;
};

TEST_F(ConsentTest, OutsideTheConsentRegionAdsMayBeRequestedWithoutAForm) {
  EXPECT_FALSE(ConsentInformation::CanRequestAds()) << "unknown before the first update";
  EXPECT_FALSE(Update().has_value());
  EXPECT_EQ(ConsentInformation::Status(), ConsentStatus::NotRequired);
  EXPECT_TRUE(ConsentInformation::CanRequestAds());
  int dismissed = 0;
  ConsentForm::LoadAndShowConsentFormIfRequired([&](std::optional<FormError> error) {
    ++dismissed;
    EXPECT_FALSE(error.has_value());
  });
  EXPECT_FALSE(ConsentForm::IsShowing());
  // The callback comes once even though no form is needed, so a caller can wait for it in either
  // case.
  runtime.RunFrames(2);
  EXPECT_EQ(dismissed, 1);
}

TEST_F(ConsentTest, AnUpdateErrorReachesTheCallbackAndShowsNoForm) {
  Configure(R"({"region": "eea", "updateError": "consent server unreachable"})");
  const auto error = Update();
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->message, "consent server unreachable");
  EXPECT_FALSE(ConsentInformation::CanRequestAds());
  EXPECT_FALSE(ConsentForm::IsShowing());

  Reachability::SetOverride(NetworkReachability::NotReachable);
  // These settings have no updateError, so the error can come only from the unreachable network.
  Configure(R"({"region": "other"})");
  const auto offline = Update();
  ASSERT_TRUE(offline.has_value()) << "the consent server cannot be reached offline";
  EXPECT_EQ(ConsentInformation::Status(), ConsentStatus::Unknown);
}

TEST_F(ConsentTest, TheRequiredFormWaitsForThePlayerAndItsAnswerIsStored) {
  Configure(R"({"region": "eea", "formAnswer": "wait"})");
  EXPECT_FALSE(Update().has_value());
  EXPECT_EQ(ConsentInformation::Status(), ConsentStatus::Required);
  EXPECT_FALSE(ConsentInformation::CanRequestAds());
  int dismissed = 0;
  ConsentForm::LoadAndShowConsentFormIfRequired([&](std::optional<FormError>) { ++dismissed; });
  // With the answer set to wait, 5 s pass and the form stays open until Answer is called.
  runtime.RunSeconds(5.f);
  EXPECT_TRUE(ConsentForm::IsShowing());
  EXPECT_EQ(dismissed, 0);
  ConsentForm::Answer(false);
  runtime.RunFrames(2);
  EXPECT_EQ(dismissed, 1);
  EXPECT_TRUE(ConsentInformation::CanRequestAds()) << "a refusal is an answer too";

  // A later launch: the stored answer means no form is needed.
  Update();
  EXPECT_EQ(ConsentInformation::Status(), ConsentStatus::Obtained);
  // Reset forgets the stored answer, so the next update in the same region requires the form
  // again.
  ConsentInformation::Reset();
  Update();
  EXPECT_EQ(ConsentInformation::Status(), ConsentStatus::Required);
}

TEST_F(ConsentTest, ALaunchAfterAnAnswerMayRequestAdsBeforeItsFirstUpdate) {
  // Plants the stored answer directly, as an earlier launch would have left it; the status comes
  // from it without an Update.
  KeyValueStore::Instance().SetString(ConsentInformation::kStoredAnswerKey, "consent");
  EXPECT_EQ(ConsentInformation::Status(), ConsentStatus::Obtained);
  EXPECT_TRUE(ConsentInformation::CanRequestAds());
}

TEST_F(ConsentTest, TheDebugGeographyOverridesTheRegionAndAFormErrorIsPassedOn) {
  // The file names no region, so it is the debug geography that turns the status to Required.
  Configure(R"({"formError": "form failed to load"})");
  ConsentRequestParameters parameters;
  parameters.debugSettings.debugGeography = DebugGeography::EEA;
  parameters.debugSettings.testDeviceHashedIds = {"TEST-DEVICE"};
  Update(parameters);
  EXPECT_EQ(ConsentInformation::Status(), ConsentStatus::Required);
  std::optional<FormError> error;
  // A form that fails to load reports through the same callback as a dismissal.
  ConsentForm::LoadAndShowConsentFormIfRequired(
      [&](std::optional<FormError> given) { error = given; });
  runtime.RunFrames(2);
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->message, "form failed to load");
}

}  // namespace
}  // namespace vex
