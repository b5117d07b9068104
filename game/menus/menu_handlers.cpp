/*
 * Fills the handler registry with string-keyed entries, a component name plus a member name, so
 * that a button binding kept as text can reach a C++ method. Plain methods go in as member
 * pointers; handlers that need their text argument converted, or a fixed transition name passed
 * on, go in as small lambdas that cast the target themselves. RegisterMenuHandlers has to run
 * before a lookup can find these entries.
 */
#include "game/menus/menu_handlers.hpp"

#include <string>

#include "engine/core/handler_registry.hpp"
#include "engine/core/log.hpp"
#include "game/menus/home_manager.hpp"
#include "game/menus/quality_manager.hpp"
#include "game/menus/settings_control.hpp"
#include "game/menus/ui_animation_manager.hpp"

namespace vex {
namespace {

// Serves the handlers that differ only in the transition they report, so one ReportTransition
// method stands behind them. The lambda holds its own copy of the name, because it is called after
// this function has returned, and it ignores the text argument.
void RegisterTransition(const char* member, std::string transition) {
  HandlerRegistry::Register("HomeManager", member,
                            [transition](Component& target, std::string_view) {
                              // The downcast is unchecked: it relies on the target being a
                              // HomeManager, the component named in the entry.
                              static_cast<HomeManager&>(target).ReportTransition(transition);
                            });
}

}  // namespace

void RegisterMenuHandlers() {
  using H = HomeManager;
  // The strings are the contract with the scene, not the C++ names beside them: a method may be
  // renamed along with its pointer here, but its string has to stay as the scene binds it, odd
  // spellings and capitals included.
  HandlerRegistry::Register<H>("HomeManager", "SelectMode", &H::SelectMode);
  HandlerRegistry::Register<H>("HomeManager", "SelectDayNight", &H::SelectDayNight);
  HandlerRegistry::Register<H>("HomeManager", "DirectionType", &H::DirectionType);
  HandlerRegistry::Register<H>("HomeManager", "SelectLevel", &H::SelectLevel);
  HandlerRegistry::Register<H>("HomeManager", "SelectUnlockedLevel", &H::SelectUnlockedLevel);
  HandlerRegistry::Register<H>("HomeManager", "CloseLevelSelect", &H::CloseLevelSelect);
  HandlerRegistry::Register<H>("HomeManager", "OpenLevelSelect", &H::OpenLevelSelect);
  HandlerRegistry::Register<H>("HomeManager", "LoadMainRoad", &H::LoadMainRoad);
  HandlerRegistry::Register<H>("HomeManager", "LoadMainRoadNight", &H::LoadMainRoadNight);
  HandlerRegistry::Register<H>("HomeManager", "LoadWinterNight", &H::LoadWinterNight);
  HandlerRegistry::Register<H>("HomeManager", "CheatLevel", &H::CheatLevel);
  HandlerRegistry::Register<H>("HomeManager", "OpenCrossPromoPopUp", &H::OpenCrossPromoPopUp);
  HandlerRegistry::Register<H>("HomeManager", "crosspromeopenbtn", &H::crosspromeopenbtn);
  HandlerRegistry::Register<H>("HomeManager", "MoreGamelink", &H::MoreGamelink);
  HandlerRegistry::Register<H>("HomeManager", "RateusPopupOpen", &H::RateusPopupOpen);
  HandlerRegistry::Register<H>("HomeManager", "RateusPopupclose", &H::RateusPopupclose);
  HandlerRegistry::Register<H>("HomeManager", "ShowBanner", &H::ShowBanner);
  HandlerRegistry::Register<H>("HomeManager", "HideBanner", &H::HideBanner);
  // Goes to a method of its own, unlike the AD_ entries further down, which share ReportTransition
  // or do nothing.
  HandlerRegistry::Register<H>("HomeManager", "AD_Mode2", &H::AD_Mode2);
  HandlerRegistry::Register<H>("HomeManager", "EnterGarage", &H::EnterGarage);
  HandlerRegistry::Register<H>("HomeManager", "CloseNotice", &H::CloseNotice);
  // The argument arrives as text and just the exact word true counts as true; True, 1 or an empty
  // argument lead to InGarage(false).
  HandlerRegistry::Register("HomeManager", "InGarage",
                            [](Component& target, std::string_view argument) {
                              static_cast<H&>(target).InGarage(argument == "true");
                            });
  // The daily-reward transitions report nothing.
  HandlerRegistry::Register("HomeManager", "AD_Home2DailyReward",
                            [](Component&, std::string_view) {});
  // Registered with an empty body so that the name still resolves when a button calls it.
  HandlerRegistry::Register("HomeManager", "AD_DailyReward2Home",
                            [](Component&, std::string_view) {});
  // The member name is the transition with AD_ in front: a button bound to AD_Home2Garage ends in
  // ReportTransition with Home2Garage. The two strings are paired by hand, so a new transition
  // needs both.
  RegisterTransition("AD_Home2Garage", "Home2Garage");
  RegisterTransition("AD_Garage2Home", "Garage2Home");
  RegisterTransition("AD_Garage2Mode", "Garage2Mode");
  RegisterTransition("AD_Home2Mode", "Home2Mode");
  RegisterTransition("AD_Home2Settings", "Home2Settings");
  RegisterTransition("AD_Settings2Home", "Settings2Home");
  RegisterTransition("AD_Track2Mode", "Track2Mode");
  RegisterTransition("AD_Mode2Track", "Mode2Track");

  using A = UIAnimationManager;
  // Points at a string literal, which lives as long as the program, so the pointer stays valid
  // after this function returns.
  const char* kNav = "UIAnimationManager";
  HandlerRegistry::Register<A>(kNav, "OnModeSelectionOpen", &A::OnModeSelectionOpen);
  HandlerRegistry::Register<A>(kNav, "OnModeSelectionClose", &A::OnModeSelectionClose);
  HandlerRegistry::Register<A>(kNav, "OnDayNightOpen", &A::OnDayNightOpen);
  HandlerRegistry::Register<A>(kNav, "OnDayNightClose", &A::OnDayNightClose);
  HandlerRegistry::Register<A>(kNav, "ModeSlotAnimation", &A::ModeSlotAnimation);
  HandlerRegistry::Register<A>(kNav, "OnSelectWayClose", &A::OnSelectWayClose);
  HandlerRegistry::Register<A>(kNav, "OnSettingPanelOpen", &A::OnSettingPanelOpen);
  HandlerRegistry::Register<A>(kNav, "OnSettingPanelClose", &A::OnSettingPanelClose);
  HandlerRegistry::Register<A>(kNav, "OnTabButtonClick", &A::OnTabButtonClick);
  HandlerRegistry::Register<A>(kNav, "Garage", &A::Garage);
  HandlerRegistry::Register<A>(kNav, "Menu", &A::Menu);
  HandlerRegistry::Register<A>(kNav, "OpenDailyRewards", &A::OpenDailyRewards);
  HandlerRegistry::Register<A>(kNav, "CloseDailyRewards", &A::CloseDailyRewards);
  HandlerRegistry::Register<A>(kNav, "OpenTab", &A::OpenTab);
  HandlerRegistry::Register<A>(kNav, "CloseTab", &A::CloseTab);
  HandlerRegistry::Register<A>(kNav, "OpenNitroShop", &A::OpenNitroShop);
  HandlerRegistry::Register<A>(kNav, "CloseNitroShop", &A::CloseNitroShop);
  // This entry and FromGarage read their text as InGarage does: the exact word true gives true,
  // other text gives false.
  HandlerRegistry::Register(kNav, "SettingAndRewards",
                            [](Component& target, std::string_view argument) {
                              static_cast<A&>(target).SettingAndRewards(argument == "true");
                            });
  HandlerRegistry::Register(kNav, "FromGarage", [](Component& target, std::string_view argument) {
    static_cast<A&>(target).FromGarage(argument == "true");
  });

  using Q = QualityManager;
  // The template argument names the class that owns the method and the string names the component;
  // the compiler does not check that the two agree.
  HandlerRegistry::Register<Q>("QualityManager", "ChangeQuality", &Q::ChangeQuality);
  HandlerRegistry::Register<Q>("QualityManager", "QualityButtonClick", &Q::QualityButtonClick);

  using S = SettingsControl;
  const char* kSettings = "SettingsControl";
  HandlerRegistry::Register<S>(kSettings, "OnMusicLevelChanged", &S::OnMusicLevelChanged);
  HandlerRegistry::Register<S>(kSettings, "MusicOff", &S::MusicOff);
  HandlerRegistry::Register<S>(kSettings, "OnSoundFXLevelChanged", &S::OnSoundFXLevelChanged);
  HandlerRegistry::Register<S>(kSettings, "EffectsOff", &S::EffectsOff);
  HandlerRegistry::Register<S>(kSettings, "OnSensitivityChanged", &S::OnSensitivityChanged);
  HandlerRegistry::Register<S>(kSettings, "OnControllerTypeChanged", &S::OnControllerTypeChanged);
  HandlerRegistry::Register<S>(kSettings, "OnAutomaticGearClicked", &S::OnAutomaticGearClicked);
  HandlerRegistry::Register<S>(kSettings, "OnAutomaticThrottleClicked",
                               &S::OnAutomaticThrottleClicked);
  HandlerRegistry::Register<S>(kSettings, "InvertControlsOnClick", &S::InvertControlsOnClick);
  HandlerRegistry::Register<S>(kSettings, "OnShowBloodClicked", &S::OnShowBloodClicked);
  HandlerRegistry::Register<S>(kSettings, "OnMirrorsEnabledClicked", &S::OnMirrorsEnabledClicked);
  HandlerRegistry::Register<S>(kSettings, "PrivacyPolicy", &S::PrivacyPolicy);
  // The key is matched as text, Dahsboard included, so its spelling can change only together with
  // the binding that uses it.
  HandlerRegistry::Register<S>(kSettings, "OnFloatingDahsboardClicked",
                               &S::OnFloatingDahsboardClicked);
  HandlerRegistry::Register<S>(kSettings, "OnUnitTypeChangedOn", &S::OnUnitTypeChangedOn);
  HandlerRegistry::Register<S>(kSettings, "OnUnitTypeChangedOFF", &S::OnUnitTypeChangedOFF);
  HandlerRegistry::Register<S>(kSettings, "NextLanguage", &S::NextLanguage);
}

}  // namespace vex
