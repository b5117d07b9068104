/*
 * Runs the include checks on the project's own sources, where any finding is a failure, and on
 * small temporary trees into which one include at a time is planted. Both follow the same path:
 * parse the orders, scan the tree, then join the findings of all checks into text. The first takes
 * its orders from the files in the repository and the second from strings in the test, so changes
 * to the real orders don't disturb the planted cases. The tests at the end hand text straight to
 * the parsers and need no files.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/modules/include_graph.hpp"
#include "tests/support/temp_dir.hpp"

namespace vex::testing {
namespace {

namespace fs = std::filesystem;

// A file that can't be opened reads as "", which the parsers then report as an order that lists
// nothing.
std::string ReadFile(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// An empty list gives "", so comparing with "" checks that there are no findings and prints every
// one of them when there are.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// The repository's own sources, read where the build found them.
class RepositoryIncludes : public ::testing::Test {
 protected:
  // Has to stay above `edges`: members are initialised in the order of their declaration, and the
  // scan reads this one.
  const fs::path root = VEX_SOURCE_DIR;
  const std::vector<IncludeEdge> edges = ScanIncludes(root);
};

TEST_F(RepositoryIncludes, FollowTheLayersTheModuleOrderAndTheVehiclePackagesIsolation) {
  // ScanIncludes skips folders that don't exist, so a wrong root gives an empty list and every
  // check below would pass without having looked at anything.
  ASSERT_GT(edges.size(), 100u) << "the scan found the sources";
  std::vector<std::string> errors;
  const ModuleOrder order = ModuleOrder::Parse(ReadFile(root / "engine/module_order.txt"), errors);
  // Stops here because a faulty order is empty, and the checks would then report every engine
  // folder as unlisted. The second Parse also relies on `errors` being empty.
  ASSERT_TRUE(errors.empty()) << Joined(errors);

  EXPECT_EQ(Joined(FindUpwardIncludes(edges)), "");
  EXPECT_EQ(Joined(FindOrderBreaks(edges, order)), "");
  EXPECT_EQ(Joined(FindVehicleLeaks(edges)), "");
  EXPECT_EQ(Joined(FindFolderCycles(edges)), "");

  const GameOrder gameOrder = GameOrder::Parse(ReadFile(root / "game/folder_order.txt"), errors);
  ASSERT_TRUE(errors.empty()) << Joined(errors);
  EXPECT_EQ(Joined(FindGameOrderBreaks(edges, gameOrder)), "");
  EXPECT_EQ(Joined(FindGameTies(edges, gameOrder)), "");
}

// A small tree with one planted include per case shows that each rule sees what it must.
struct PlantedCase {
  const char* name;
  const char* file;
  const char* include;
  const char* expected;  // in the findings of all rules together; "" for a sound tree
};

// GoogleTest finds this function by the argument's type and uses it to print the parameter;
// without it the struct would appear as raw bytes.
void PrintTo(const PlantedCase& planted, std::ostream* out) {
  *out << planted.name;
}

class PlantedInclude : public ::testing::TestWithParam<PlantedCase> {};

TEST_P(PlantedInclude, IsReportedByItsRule) {
  const PlantedCase& planted = GetParam();
  // Local to the test body, so each case builds its own tree.
  TempDir tree;
  auto write = [&](const std::string& file, const std::string& text) {
    // An ofstream creates a file but not the folders above it.
    fs::create_directories((tree.Path() / file).parent_path());
    // The stream is a temporary and closes at the end of the statement, so the text is on disk
    // before the scan reads it.
    std::ofstream(tree.Path() / file) << text;
  };
  // The sound part: each folder includes only what the rules allow.
  write("engine/core/object.hpp", "#include \"engine/math/vector3.hpp\"\n");
  write("engine/render/mesh.cpp", "#include \"engine/core/object.hpp\"\n");
  // The odd spacing and the angle brackets have to be recognised like a plain include.
  write("engine/physics/wheel/wheel.cpp", "  #  include <engine/physics/body.hpp>\n");
  write("game/vehicle_setup/input.cpp", "#include \"game/vehicle/car.hpp\"\n");
  write("game/race/run.cpp", "#include \"game/vehicle/car.hpp\"\n#include \"engine/core/a.hpp\"\n");
  // The standard header must be passed over by the scan.
  write("app/main.cpp", "#include \"game/race/run.hpp\"\n#include <vector>\n");
  write("game/menus/pause.cpp", "#include \"game/race/run.hpp\"\n");
  write("game/menus/events.hpp", "#include \"engine/core/a.hpp\"\n");
  // Allowed although menus lies above race/car, because events.hpp is listed as a unit of its own,
  // one level below race/car.
  write("game/race/car/car.cpp", "#include \"game/menus/events.hpp\"\n");
  if (*planted.file) write(planted.file, std::string("#include \"") + planted.include + "\"\n");

  std::vector<std::string> errors;
  // Gives math 0, core 1, physics and render 2, and physics/wheel 3.
  const ModuleOrder order = ModuleOrder::Parse(
      "# lowest first\nmath\ncore\nphysics render  # peers\nphysics/wheel\n", errors);
  ASSERT_TRUE(errors.empty()) << Joined(errors);
  // The run's parts have lines of their own; the menus' events are a crossing below the run.
  const GameOrder gameOrder = GameOrder::Parse(
      "vehicle\nvehicle_setup\nmenus/events.hpp  # crossing\nrace/car\nrace garage\nmenus\n",
      errors);
  ASSERT_TRUE(errors.empty()) << Joined(errors);
  // Both orders are parsed by now, and all six checks below share this one scan.
  const std::vector<IncludeEdge> edges = ScanIncludes(tree.Path());
  const std::string findings =
      Joined(FindUpwardIncludes(edges)) + Joined(FindOrderBreaks(edges, order)) +
      Joined(FindVehicleLeaks(edges)) + Joined(FindFolderCycles(edges)) +
      Joined(FindGameOrderBreaks(edges, gameOrder)) + Joined(FindGameTies(edges, gameOrder));
  // One include can break several rules, so the expected text only has to occur among the
  // findings. The vehicle including the run is a leak, an order break and, since race/run.cpp
  // already includes the vehicle, a tie as well.
  if (*planted.expected) {
    EXPECT_NE(findings.find(planted.expected), std::string::npos) << findings;
  } else {
    // The sound tree must satisfy all rules at once, which shows that none of them reports allowed
    // includes.
    EXPECT_EQ(findings, "");
  }
}

// In the cases that expect a knot, the includes follow the sorted `where`, so
// engine/core/object.hpp:1 comes before the planted engine/math/vector3.hpp:1. The function at the
// end names each test after its case, so the names must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Rules, PlantedInclude,
    ::testing::Values(
        PlantedCase{"SoundTree", "", "", ""},
        PlantedCase{"EngineIncludesGame", "engine/core/log.cpp", "game/race/run.hpp",
                    "engine/core/log.cpp:1: engine/core includes game/race"},
        PlantedCase{"GameIncludesApp", "game/race/end.cpp", "app/main.hpp",
                    "game/race/end.cpp:1: game/race includes app"},
        PlantedCase{"CoreIncludesAModuleAbove", "engine/core/object.cpp", "engine/render/mesh.hpp",
                    "engine/core/object.cpp:1: engine/core includes engine/render, which is not "
                    "below it"},
        PlantedCase{"PeersIncludeEachOther", "engine/physics/body.cpp", "engine/render/mesh.hpp",
                    "engine/physics includes engine/render, which is not below it"},
        PlantedCase{"FolderMissingFromTheOrder", "engine/audio/clip.cpp", "engine/core/object.hpp",
                    "engine/audio is not in engine/module_order.txt"},
        PlantedCase{"VehicleIncludesTheRun", "game/vehicle/car.cpp", "game/race/run.hpp",
                    "game/vehicle/car.cpp:1: game/vehicle includes game/race"},
        PlantedCase{"EngineFoldersIncludeEachOther", "engine/math/vector3.hpp",
                    "engine/core/object.hpp",
                    "these folders include each other: engine/core/object.hpp:1 -> "
                    "engine/math; engine/math/vector3.hpp:1 -> engine/core;"},
        PlantedCase{"GameIncludesAFolderAbove", "game/race/car/lamp.cpp", "game/menus/pause.hpp",
                    "game/race/car/lamp.cpp:1: race/car includes menus, which is not below it"},
        PlantedCase{"ARunPartIncludesOneAbove", "game/race/car/lamp.cpp", "game/race/end.hpp",
                    "game/race/car/lamp.cpp:1: race/car includes race, which is not below it"},
        PlantedCase{"ACrossingIncludesItsOwnFolder", "game/menus/events.hpp",
                    "game/menus/pause.hpp",
                    "game/menus/events.hpp:1: menus/events.hpp includes menus, which is not below "
                    "it"},
        PlantedCase{"GameFolderMissingFromTheOrder", "game/ads/ads.cpp", "game/race/run.hpp",
                    "game/ads is not in game/folder_order.txt"},
        PlantedCase{"TheRunAndTheMenusIncludeEachOther", "game/race/end.cpp",
                    "game/menus/pause.hpp",
                    "these game folders include each other: game/menus/pause.cpp:1 -> race; "
                    "game/race/end.cpp:1 -> menus;"},
        PlantedCase{"TheVehicleAndItsSetUpIncludeEachOther", "game/vehicle/car.hpp",
                    "game/vehicle_setup/input.hpp",
                    "these game folders include each other: game/vehicle/car.hpp:1 -> "
                    "vehicle_setup; game/vehicle_setup/input.cpp:1 -> vehicle;"}),
    [](const ::testing::TestParamInfo<PlantedCase>& info) { return info.param.name; });

TEST(GameOrder, PlacesAFileInTheLongestListedUnitAndRefusesAUnitListedTwice) {
  std::vector<std::string> errors;
  // Gives data 0, race/run.hpp 1, and race/car and race both 2.
  const GameOrder order = GameOrder::Parse("data\nrace/run.hpp\nrace/car race\n", errors);
  ASSERT_TRUE(errors.empty()) << Joined(errors);
  EXPECT_EQ(order.UnitOf("game/data/catalog/levels.cpp"), "data");
  EXPECT_EQ(order.UnitOf("game/race/run.hpp"), "race/run.hpp");
  // "race/car/body" is not listed, so the search moves up and stops at "race/car" before it gets
  // to "race".
  EXPECT_EQ(order.UnitOf("game/race/car/body/wheel.hpp"), "race/car");
  // Only the header is listed by itself; the .cpp beside it stays with its folder.
  EXPECT_EQ(order.UnitOf("game/race/run.cpp"), "race");
  EXPECT_EQ(order.UnitOf("game/menus/home.cpp"), "");
  EXPECT_EQ(order.LevelOf("race/car"), order.LevelOf("race"));
  // `errors` is still empty from the first Parse, so the text below holds the duplicate alone.
  GameOrder::Parse("data\nads data\n", errors);
  EXPECT_EQ(Joined(errors), "unit data is listed twice\n");
}

TEST(ModuleOrder, RefusesAModuleListedTwiceOrAnEmptyOrder) {
  std::vector<std::string> errors;
  // A single duplicate empties the whole order, so core has no level either, though it is listed
  // once.
  EXPECT_EQ(ModuleOrder::Parse("math\ncore math\n", errors).LevelOf("engine/core"), -1);
  EXPECT_EQ(Joined(errors), "module math is listed twice\n");
  // Without this the duplicate from above would still stand in front of the next message.
  errors.clear();
  // A comment and a blank line hold no names, and that is reported as a fault, so a text without
  // names can't pass for a valid order.
  ModuleOrder::Parse("# nothing\n\n", errors);
  EXPECT_EQ(Joined(errors), "the order lists no module\n");
}

}  // namespace
}  // namespace vex::testing
