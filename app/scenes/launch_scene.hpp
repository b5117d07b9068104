#pragma once

namespace vex {

class Scene;

// The first scene of the build: the ad and analytics hub with the ad network (both survive every
// scene load), the consent request, the notification permission request, the developer console
// (it survives too) and the launch loading screen, which loads the menu scene once the services
// are ready.
void BuildLaunchScene(Scene& scene);

}  // namespace vex
