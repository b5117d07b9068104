#pragma once

namespace vex {

class DebugConsole;

// The developer console as the launch scene has it, on a canvas of its own above every other:
// a strip along the right edge of the screen (a toolbar, the category buttons and a scrolling
// list of log lines and action buttons), a small tab that stands for the strip while it is
// minimized, and an empty values panel beside it. The console starts minimized, so that a debug
// build shows the game with only the tab over it. Panel and tab start hidden: the console shows
// them when it stays (in a debug build).
DebugConsole* BuildDebugConsole();

}  // namespace vex
