#pragma once

namespace vex {

class Scene;

// The home menu (build index 1): home screen, mode, time of day, road direction, career level,
// settings tabs, notices, counters, pop-ups and the garage and daily-reward entry points, laid
// out on a landscape phone screen, every button bound to its handler by name.
void BuildHomeMenuScene(Scene& scene);

}  // namespace vex
