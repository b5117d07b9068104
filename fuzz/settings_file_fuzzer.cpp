// The settings files of the service stand-ins, read from the data folder as the services read
// them at start: any content gives settings within their ranges.
#include "engine/services/ad_server_settings.hpp"
#include "engine/services/settings_file.hpp"
#include "engine/storage/data_files.hpp"
#include "fuzz/fuzz_support.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vex::fuzz::PrepareQuietRun();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = vex::fuzz::AsText(data, size);
  if (!vex::DataFiles::WriteAllText(vex::AdServerSettings::kFileName, text)) std::abort();
  const vex::AdServerSettings ads = vex::AdServerSettings::Load();
  constexpr float kLongest = vex::SettingsFile::kLongestWaitSeconds;
  for (const float wait : {ads.loadLatencySeconds, ads.slowLatencySeconds, ads.initLatencySeconds,
                           ads.adSeconds, ads.closeButtonAfterSeconds}) {
    if (!(wait >= 0.f && wait <= kLongest)) vex::fuzz::Fail("a wait outside its range");
  }
  if (!(ads.fillRate >= 0.0 && ads.fillRate <= 1.0)) vex::fuzz::Fail("a fill rate outside 0..1");
  if (ads.revenueMicros < 0) vex::fuzz::Fail("a negative revenue");

  // The same text as the consent and permission stand-ins read it.
  const vex::SettingsFile file = vex::SettingsFile::FromText("fuzz.json", text);
  file.Number("latencySeconds", 0.2f, 0.f, kLongest);
  file.Number<std::int64_t>("count", 0, -5, 5);
  file.Flag("showFails", false);
  file.Text("region", "other");
  return 0;
}
