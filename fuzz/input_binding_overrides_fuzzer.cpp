// The player's saved input rebindings: any text loads without harm, and overrides that loaded
// save as text that loads into the same overrides.
#include "engine/input/input_action_asset.hpp"
#include "engine/runtime/runtime.hpp"
#include "fuzz/fuzz_support.hpp"

namespace {

// Bindings with fixed ids, so that inputs can name them.
vex::InputActionAsset& Asset() {
  static vex::InputActionAsset* asset = [] {
    auto* made = new vex::InputActionAsset("Vehicle");
    vex::InputActionMap& map = made->AddMap("Driving");
    vex::InputAction& nitro = map.AddAction("Nitro");
    nitro.AddBinding("<Keyboard>/f", "Keyboard", "nitro-key");
    nitro.AddBinding("<Gamepad>/buttonSouth", "Gamepad", "nitro-pad");
    vex::InputAction& steer = map.AddAction("Steer", vex::InputActionType::Value, "Axis");
    steer.AddComposite("1DAxis");
    steer.AddCompositePart("negative", "<Keyboard>/a", "steer-left");
    steer.AddCompositePart("positive", "<Keyboard>/d", "steer-right");
    made->AddMap("Menu").AddAction("Back").AddBinding("<Keyboard>/escape", "", "back-key");
    made->Enable();
    return made;
  }();
  return *asset;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  vex::fuzz::PrepareQuietRun();
  // It lives to the process's end, past the statics its clearing would reset: it keeps its world.
  static vex::Runtime runtime({.clearsWorldWhenDone = false});
  Asset();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vex::InputActionAsset& asset = Asset();
  if (!asset.LoadBindingOverridesFromJson(vex::fuzz::AsText(data, size))) return 0;
  const std::string saved = asset.SaveBindingOverridesAsJson();
  if (!asset.LoadBindingOverridesFromJson(saved)) vex::fuzz::Fail("saved overrides do not load");
  if (asset.SaveBindingOverridesAsJson() != saved) {
    vex::fuzz::Fail("saved overrides load into other overrides");
  }
  return 0;
}
