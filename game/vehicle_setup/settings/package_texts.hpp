#pragma once

#include <string>
#include <string_view>

namespace vex {

// Keys of the fixed texts of the package's content assets, facade, on-screen controls,
// rebinding, UI and scene helpers in the table of texts. RegisterPackageTexts fills them; it may
// be called more than once.
namespace PackageTexts {

// The text that stands for "no value" in the package's text fields.
inline constexpr std::string_view kBlank = "vehicle.blank";

inline constexpr std::string_view kCustomizationSetupsResource = "vehicle.res.customizationSetups";
inline constexpr std::string_view kDemoContentResource = "vehicle.res.demoContent";
inline constexpr std::string_view kDemoMaterialsResource = "vehicle.res.demoMaterials";
inline constexpr std::string_view kDemoScenesResource = "vehicle.res.demoScenes";
inline constexpr std::string_view kDemoVehiclesResource = "vehicle.res.demoVehicles";
inline constexpr std::string_view kInputActionsResource = "vehicle.res.inputActions";
inline constexpr std::string_view kPrototypeContentResource = "vehicle.res.prototypeContent";

inline constexpr std::string_view kMobileControllerSelected = "vehicle.log.mobileSelected";
inline constexpr std::string_view kBehaviorSelected = "vehicle.log.behaviorSelected";
inline constexpr std::string_view kNotAVehicleTemplate = "vehicle.log.notAVehicleTemplate";

inline constexpr std::string_view kRebindsKey = "vehicle.key.rebinds";
inline constexpr std::string_view kBindingNotFound = "vehicle.log.bindingNotFound";
inline constexpr std::string_view kRebindPartPrefix = "vehicle.rebind.partPrefix";
inline constexpr std::string_view kRebindPartSuffix = "vehicle.rebind.partSuffix";
inline constexpr std::string_view kRebindPrompt = "vehicle.rebind.prompt";
inline constexpr std::string_view kRebindTypedPrefix = "vehicle.rebind.typedPrefix";
inline constexpr std::string_view kRebindTypedSuffix = "vehicle.rebind.typedSuffix";
inline constexpr std::string_view kRebindWaiting = "vehicle.rebind.waiting";
inline constexpr std::string_view kFirstGamepadLayout = "vehicle.rebind.firstGamepadLayout";
inline constexpr std::string_view kSecondGamepadLayout = "vehicle.rebind.secondGamepadLayout";
inline constexpr std::string_view kBindingIconName = "vehicle.rebind.iconName";

inline constexpr std::string_view kGearReverse = "vehicle.ui.gearReverse";
inline constexpr std::string_view kGearNeutral = "vehicle.ui.gearNeutral";
inline constexpr std::string_view kFixedText = "vehicle.ui.fixedText";
inline constexpr std::string_view kNoDashboard = "vehicle.log.noDashboard";

inline constexpr std::string_view kUnknownLayer = "vehicle.log.unknownLayer";
inline constexpr std::string_view kPivotName = "vehicle.object.moverPivot";
inline constexpr std::string_view kAnchorPrefix = "vehicle.object.moverAnchorPrefix";
inline constexpr std::string_view kMoverWithoutJoint = "vehicle.log.moverWithoutJoint";

}  // namespace PackageTexts

void RegisterPackageTexts();

// The text that stands for "no value" (the texts are registered first).
const std::string& BlankText();

}  // namespace vex
