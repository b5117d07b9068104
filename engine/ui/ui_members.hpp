#pragma once

namespace vex {

// Makes the UI widgets' settable values reachable by name (Text "text", Image "fillAmount",
// Slider "value"), for receivers that a scene binds to a widget by its member's name. Called once
// at start-up; calling it again changes nothing.
void RegisterUiMembers();

}  // namespace vex
