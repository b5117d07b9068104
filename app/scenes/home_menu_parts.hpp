#pragma once

// What the home menu's panel builders share: the canvas and the menu's own components.

namespace vex {

class GameObject;
class HomeManager;
class SettingsControl;
class UIAnimationManager;
class UILevelDatainfo;

struct MenuParts {
  GameObject* root = nullptr;
  HomeManager* home = nullptr;
  UIAnimationManager* nav = nullptr;
  UILevelDatainfo* levels = nullptr;
  SettingsControl* settings = nullptr;
  GameObject* canvas = nullptr;
};

}  // namespace vex
