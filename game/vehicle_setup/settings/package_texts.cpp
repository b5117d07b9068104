/*
 * Fills the table of texts with the package's resource names, log lines, rebinding prompts and UI
 * labels, and hands out the text for "no value". Some entries are whole formats with placeholders,
 * others are fragments that a caller joins around a name.
 */
#include "game/vehicle_setup/settings/package_texts.hpp"

#include "engine/core/text_table.hpp"

namespace vex {

void RegisterPackageTexts() {
  using namespace PackageTexts;
  Texts::Set(kBlank, "Not found");

  Texts::Set(kCustomizationSetupsResource, "TORV_CustomizationSetups");
  Texts::Set(kDemoContentResource, "TORV_DemoContent");
  Texts::Set(kDemoMaterialsResource, "TORV_DemoMaterials");
  Texts::Set(kDemoScenesResource, "TORV_DemoScenes");
  Texts::Set(kDemoVehiclesResource, "TORV_DemoVehicles");
  Texts::Set(kInputActionsResource, "TORV_InputActions");
  Texts::Set(kPrototypeContentResource, "TORV_PrototypeContent");

  Texts::Set(kMobileControllerSelected, "Mobile controller selected: {}");
  Texts::Set(kBehaviorSelected, "Behaviour selected: {}");
  Texts::Set(kNotAVehicleTemplate, "Template {} holds no vehicle controller; nothing is spawned.");

  Texts::Set(kRebindsKey, "TORV_Rebinds");
  Texts::Set(kBindingNotFound, "Cannot find binding with id '{}' on '{}'.");
  // Prefix and suffix enclose a name: with Throttle between them the text reads "Binding
  // 'Throttle'. ", with a trailing space for the text that follows.
  Texts::Set(kRebindPartPrefix, "Binding '");
  Texts::Set(kRebindPartSuffix, "'. ");
  Texts::Set(kRebindPrompt, "Waiting for input...");
  Texts::Set(kRebindTypedPrefix, "Waiting for ");
  Texts::Set(kRebindTypedSuffix, " input...");
  Texts::Set(kRebindWaiting, "<Waiting...>");
  Texts::Set(kFirstGamepadLayout, "DualShockGamepad");
  Texts::Set(kSecondGamepadLayout, "Gamepad");
  Texts::Set(kBindingIconName, "ActionBindingIcon");

  // Bare letters. PanelTexts has constants of the same names for whole telemetry lines under other
  // keys, so the namespace decides which text is found.
  Texts::Set(kGearReverse, "R");
  Texts::Set(kGearNeutral, "N");
  Texts::Set(kFixedText, "Vehicle package {}");
  Texts::Set(kNoDashboard, "The customization zone finds no vehicle dashboard to open its panel on.");

  Texts::Set(kUnknownLayer, "No layer is named {}; the step that needs it is skipped.");
  Texts::Set(kPivotName, "Pivot");
  Texts::Set(kAnchorPrefix, "Anchor_");
  Texts::Set(kMoverWithoutJoint, "{} has no configurable joint; it pushes its own body only.");
}

// Registers the texts on each call, so the lookup works even when nothing has registered them
// before. The result is a reference; copy it to keep a value of your own.
const std::string& BlankText() {
  RegisterPackageTexts();
  return Texts::Get(PackageTexts::kBlank);
}

}  // namespace vex
