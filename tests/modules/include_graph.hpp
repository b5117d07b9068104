#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace vex::testing {

// One `#include` of a project header, as the folders it joins.
struct IncludeEdge {
  std::string fromFolder;  // "engine/core"
  std::string toFolder;    // "engine/time"
  std::string where;       // "engine/core/object.cpp:6"
};

// Every #include of a project header in the sources under `root`'s engine/, game/ and app/,
// except those between files of one folder.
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

}  // namespace vex::testing
