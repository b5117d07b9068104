#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace vex::testing {

// One `#include` of a project header, as the files and folders it joins.
struct IncludeEdge {
  std::string fromFolder;  // "engine/core"
  std::string toFolder;    // "engine/time"
  std::string where;       // "engine/core/object.cpp:6"
  std::string fromFile;    // "engine/core/object.cpp"
  std::string toFile;      // "engine/time/time.hpp"

  bool WithinOneFolder() const { return fromFolder == toFolder; }
};

// Every #include of a project header in the sources under `root`'s engine/, game/ and app/.
std::vector<IncludeEdge> ScanIncludes(const std::filesystem::path& root);

// The engine's module order: each module's level, lowest first (see engine/module_order.txt).
class ModuleOrder {
 public:
  // Reads the order's text; a malformed file gives an empty order and `errors` says why.
  static ModuleOrder Parse(const std::string& text, std::vector<std::string>& errors);

  // The level of the module an engine folder belongs to, or -1 for a folder not in the order.
  int LevelOf(const std::string& engineFolder) const;

 private:
  std::map<std::string, int> levels_;  // "physics/wheel" -> 3
};

// The game's order (game/folder_order.txt): lines of units, lowest first. A unit is a folder of
// game/, a folder inside one (which then leaves its folder's level, as the run's parts do), or a
// single header: a crossing, a narrow header of a higher folder that lower folders use where the
// game has them meet. A file belongs to the header's unit when it is listed, else to the longest
// listed folder that holds it.
class GameOrder {
 public:
  // Reads the order's text; a malformed file gives an empty order and `errors` says why.
  static GameOrder Parse(const std::string& text, std::vector<std::string>& errors);

  // "game/race/run/core_manager.cpp" -> "race/run"; "" for a file outside every listed unit.
  std::string UnitOf(const std::string& gameFile) const;
  // The level of a unit, or -1 for one not in the order.
  int LevelOf(const std::string& unit) const;

 private:
  std::map<std::string, int> levels_;  // "race/run" -> 5, "menus/settings_events.hpp" -> 2
};

// Each check answers one line per include the rules don't allow (empty: the tree is sound).
// Engine code never includes game or app code, and game code never includes app code.
std::vector<std::string> FindUpwardIncludes(const std::vector<IncludeEdge>& edges);
// Engine modules include only modules below their own level.
std::vector<std::string> FindOrderBreaks(const std::vector<IncludeEdge>& edges,
                                         const ModuleOrder& order);
// game/vehicle* folders (the vehicle package and its set-up) include no other game folder.
std::vector<std::string> FindVehicleLeaks(const std::vector<IncludeEdge>& edges);
// Engine folders whose includes lead back to themselves, one line per cycle with the includes
// that close it. The game's subsystems call each other where the design has them meet (the run
// and the pause screen, the garage and the menus), so only the engine, which has one strict
// order, is held to it; the vehicle package's isolation is FindVehicleLeaks.
std::vector<std::string> FindFolderCycles(const std::vector<IncludeEdge>& edges);
// Game units include only units below their own level; a file outside every unit is reported
// once, by its folder.
std::vector<std::string> FindGameOrderBreaks(const std::vector<IncludeEdge>& edges,
                                             const GameOrder& order);
// Game units whose includes lead back to themselves, one line per knot with the includes that tie
// it. A crossing counts as a unit of its own: it includes nothing of its folder, so a folder and
// the one below it meet there without being tied.
std::vector<std::string> FindGameTies(const std::vector<IncludeEdge>& edges,
                                      const GameOrder& order);

}  // namespace vex::testing
