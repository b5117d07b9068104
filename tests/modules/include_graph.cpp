/*
 * Turns the project's #include lines into edges between folders and holds them against the
 * layering rules. ScanIncludes reads a tree into one sorted list, and each check walks that list
 * and returns a line of text per finding. ModuleOrder and GameOrder share one parser that gives
 * each name a level, and both answer -1 for a name they don't hold. The order checks compare those
 * levels, while the cycle checks look for groups in the graph itself and so need no correct order.
 * For the game, files are first mapped to units, and both game checks work on those links.
 */
#include "tests/modules/include_graph.hpp"

#include <algorithm>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>

namespace vex::testing {
namespace fs = std::filesystem;
namespace {

// An order file: one level per line, lowest first, names split by spaces, `#` starts a comment.
// A name's level is the rank of its line among the lines that list any; empty when faulty.
std::map<std::string, int> ParseLevels(const std::string& text, const std::string& noun,
                                       std::vector<std::string>& errors) {
  std::map<std::string, int> levels;
  std::istringstream lines(text);
  std::string line;
  int level = 0;
  while (std::getline(lines, line)) {
    // Without a `#`, find returns npos and substr keeps the whole line.
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    std::string name;
    bool any = false;
    while (words >> name) {
      any = true;
      // emplace leaves an existing entry alone and reports false, so a name repeated on its own
      // line is caught as well as one repeated further down.
      if (!levels.emplace(name, level).second)
        errors.push_back(noun + " " + name + " is listed twice");
    }
    // Lines without names don't count, so comments and blank lines leave no gap: a comment,
    // "math", "core" and "physics render" give math 0, core 1 and both others 2.
    if (any) ++level;
  }
  if (levels.empty()) errors.push_back("the order lists no " + noun);
  // Looks at the whole list, including entries from an earlier call. A caller that reuses `errors`
  // has to empty it first, or a sound text gives an empty order too.
  if (!errors.empty()) levels.clear();
  return levels;
}

// The position in this array is the layer's rank, and ScanIncludes walks these same top folders.
const char* const kLayers[] = {"engine", "game", "app"};

// 0 engine, 1 game, 2 app.
int LayerOf(const std::string& folder) {
  // A folder without a slash, such as "app", is kept whole. Comparing the full first part keeps a
  // name that merely begins like a layer from counting as one.
  const std::string top = folder.substr(0, folder.find('/'));
  for (int i = 0; i < 3; ++i) {
    if (top == kLayers[i]) return i;
  }
  return -1;
}

// "game/vehicle_setup/input" -> "vehicle_setup"
std::string GameFolderOf(const std::string& folder) {
  // For "game" itself find gives npos, and adding 1 wraps to 0, so the result is "game". For
  // "game/race" the second find gives npos and substr stops at the end of the string.
  const std::size_t start = folder.find('/') + 1;
  return folder.substr(start, folder.find('/', start) - start);
}

// Matches by the start of the name, so "vehicle" and "vehicle_setup" count as one package and may
// include each other as far as FindVehicleLeaks is concerned.
bool IsVehicleFolder(const std::string& folder) {
  return LayerOf(folder) == 1 && GameFolderOf(folder).starts_with("vehicle");
}

bool IsSource(const fs::path& file) {
  const std::string ext = file.extension().string();
  return ext == ".hpp" || ext == ".cpp" || ext == ".h" || ext == ".inl";
}

// One include between two nodes of a graph that a check draws (folders, or the game's units).
struct Link {
  std::string from;
  std::string to;
  std::string where;
};

// The strongly connected groups (Tarjan) of the graph that `links` draw, one line per group of two
// or more: `title` and the includes that tie it.
std::vector<std::string> DescribeKnots(const std::vector<Link>& links, const std::string& title) {
  // Ordered containers keep the visiting order, and with it the report, the same on every run.
  std::map<std::string, std::set<std::string>> next;
  for (const Link& link : links) {
    next[link.from].insert(link.to);
    // Gives a target that includes nothing an entry of its own, so that the lookups in `visit` add
    // none while the loop further down walks this map.
    next[link.to];
  }
  std::map<std::string, int> index;
  // The lowest index known to be reachable from a node through nodes still on the stack.
  std::map<std::string, int> low;
  std::vector<std::string> stack;
  std::set<std::string> onStack;
  std::vector<std::set<std::string>> components;
  std::function<void(const std::string&)> visit = [&](const std::string& node) {
    // Read before the node is added, the map's size is the next free number.
    const int own = static_cast<int>(index.size());
    index[node] = own;
    low[node] = own;
    stack.push_back(node);
    onStack.insert(node);
    for (const std::string& to : next[node]) {
      if (!index.contains(to)) {
        visit(to);
        low[node] = std::min(low[node], low[to]);
      } else if (onStack.contains(to)) {
        // Only nodes still on the stack count. One that has left it belongs to a finished group,
        // and lowering `low` through it would merge groups that have no way back to each other.
        low[node] = std::min(low[node], index[to]);
      }
    }
    // A lower value means an earlier node heads this group, so the node stays on the stack for it.
    // With core and math including each other, core gets 0 and math 1; math's `low` drops to 0 and
    // it waits, then core takes both off.
    if (low[node] != own) return;
    std::set<std::string> component;
    std::string member;
    do {
      member = stack.back();
      stack.pop_back();
      onStack.erase(member);
      component.insert(member);
    } while (member != node);
    // A group of one is no knot. Links from a node to itself never get here, as both callers drop
    // them.
    if (component.size() > 1) components.push_back(std::move(component));
  };
  for (const auto& [node, targets] : next) {
    if (!index.contains(node)) visit(node);
  }

  std::vector<std::string> found;
  for (const auto& component : components) {
    std::string line = title;
    // Each pair of folders is shown once, by its first include in the order of `links`, however
    // many includes join them.
    std::set<std::pair<std::string, std::string>> shown;
    for (const Link& link : links) {
      if (component.contains(link.from) && component.contains(link.to) &&
          shown.insert({link.from, link.to}).second)
        line += " " + link.where + " -> " + link.to + ";";
    }
    found.push_back(line);
  }
  return found;
}

}  // namespace

std::vector<IncludeEdge> ScanIncludes(const fs::path& root) {
  // Group 1 is the path inside the quotes or angle brackets. It must begin with a layer's folder,
  // so standard headers never become edges. Being static, the pattern is built only once.
  static const std::regex include(R"(^\s*#\s*include\s*["<]((engine|game|app)/[^">]+)[">])");
  std::vector<IncludeEdge> edges;
  for (const char* layer : kLayers) {
    // The recursive iterator throws on a missing folder, so a tree without one of the layers needs
    // this test.
    if (!fs::is_directory(root / layer)) continue;
    for (const auto& item : fs::recursive_directory_iterator(root / layer)) {
      if (!item.is_regular_file() || !IsSource(item.path())) continue;
      // Paths relative to the root read the same wherever the tree lies, and generic_string writes
      // them with `/`, which the splitting above relies on.
      const fs::path relative = item.path().lexically_relative(root);
      const std::string from = relative.parent_path().generic_string();
      std::ifstream in(item.path());
      std::string line;
      for (int number = 1; std::getline(in, line); ++number) {
        std::smatch match;
        if (!std::regex_search(line, match, include)) continue;
        // The path is taken as written and not looked up on disk, so an include of a header that
        // doesn't exist still gives an edge.
        const fs::path target = match[1].str();
        edges.push_back({from, target.parent_path().generic_string(),
                         relative.generic_string() + ":" + std::to_string(number),
                         relative.generic_string(), target.generic_string()});
      }
    }
  }
  // Directory order differs between file systems; reports read the same everywhere.
  std::sort(edges.begin(), edges.end(),
            [](const IncludeEdge& a, const IncludeEdge& b) { return a.where < b.where; });
  return edges;
}

ModuleOrder ModuleOrder::Parse(const std::string& text, std::vector<std::string>& errors) {
  ModuleOrder order;
  order.levels_ = ParseLevels(text, "module", errors);
  return order;
}

int ModuleOrder::LevelOf(const std::string& engineFolder) const {
  const std::string prefix = "engine/";
  if (!engineFolder.starts_with(prefix)) return -1;
  // The rest of the path has to be listed as it stands: "engine/physics/wheel" needs an entry
  // "physics/wheel" and does not fall back to "physics".
  auto it = levels_.find(engineFolder.substr(prefix.size()));
  return it == levels_.end() ? -1 : it->second;
}

std::vector<std::string> FindUpwardIncludes(const std::vector<IncludeEdge>& edges) {
  std::vector<std::string> found;
  for (const IncludeEdge& edge : edges) {
    if (edge.WithinOneFolder()) continue;
    if (LayerOf(edge.toFolder) > LayerOf(edge.fromFolder))
      found.push_back(edge.where + ": " + edge.fromFolder + " includes " + edge.toFolder);
  }
  return found;
}

std::vector<std::string> FindOrderBreaks(const std::vector<IncludeEdge>& edges,
                                         const ModuleOrder& order) {
  std::vector<std::string> found;
  std::set<std::string> unlisted;
  for (const IncludeEdge& edge : edges) {
    if (edge.WithinOneFolder() || LayerOf(edge.fromFolder) != 0 || LayerOf(edge.toFolder) != 0)
      continue;
    const int from = order.LevelOf(edge.fromFolder);
    const int to = order.LevelOf(edge.toFolder);
    // Both ends are checked, and the set keeps a folder used in many includes down to one line.
    for (const std::string* folder : {&edge.fromFolder, &edge.toFolder}) {
      if (order.LevelOf(*folder) < 0 && unlisted.insert(*folder).second)
        found.push_back(*folder + " is not in engine/module_order.txt");
    }
    // Names without a level were reported above and are left out here. Equal levels count as a
    // break, so modules on one line of the order may not include each other.
    if (from >= 0 && to >= 0 && to >= from)
      found.push_back(edge.where + ": " + edge.fromFolder + " includes " + edge.toFolder +
                      ", which is not below it");
  }
  return found;
}

std::vector<std::string> FindVehicleLeaks(const std::vector<IncludeEdge>& edges) {
  std::vector<std::string> found;
  for (const IncludeEdge& edge : edges) {
    if (edge.WithinOneFolder()) continue;
    // Includes of engine code pass here, and those of app code are left to FindUpwardIncludes.
    if (IsVehicleFolder(edge.fromFolder) && LayerOf(edge.toFolder) == 1 &&
        !IsVehicleFolder(edge.toFolder))
      found.push_back(edge.where + ": " + edge.fromFolder + " includes " + edge.toFolder);
  }
  return found;
}

std::vector<std::string> FindFolderCycles(const std::vector<IncludeEdge>& edges) {
  std::vector<Link> links;
  for (const IncludeEdge& edge : edges) {
    if (edge.WithinOneFolder() || LayerOf(edge.fromFolder) != 0 || LayerOf(edge.toFolder) != 0)
      continue;
    links.push_back({edge.fromFolder, edge.toFolder, edge.where});
  }
  return DescribeKnots(links, "these folders include each other:");
}

GameOrder GameOrder::Parse(const std::string& text, std::vector<std::string>& errors) {
  GameOrder order;
  order.levels_ = ParseLevels(text, "unit", errors);
  return order;
}

std::string GameOrder::UnitOf(const std::string& gameFile) const {
  const std::string prefix = "game/";
  if (!gameFile.starts_with(prefix)) return "";
  const std::string path = gameFile.substr(prefix.size());
  // Tried before any folder, so a listed header leaves the unit of the folder it lies in.
  if (levels_.contains(path)) return path;
  // The longest listed folder that holds the file.
  for (std::size_t slash = path.rfind('/'); slash != std::string::npos;
       slash = slash == 0 ? std::string::npos : path.rfind('/', slash - 1)) {
    const std::string folder = path.substr(0, slash);
    if (levels_.contains(folder)) return folder;
  }
  return "";
}

int GameOrder::LevelOf(const std::string& unit) const {
  auto it = levels_.find(unit);
  return it == levels_.end() ? -1 : it->second;
}

namespace {

// The game's includes between two different units; a file outside every unit stands for its
// folder.
std::vector<Link> GameLinks(const std::vector<IncludeEdge>& edges, const GameOrder& order) {
  const std::size_t prefix = std::string("game/").size();
  std::vector<Link> links;
  for (const IncludeEdge& edge : edges) {
    if (LayerOf(edge.fromFolder) != 1 || LayerOf(edge.toFolder) != 1) continue;
    std::string from = order.UnitOf(edge.fromFile);
    std::string to = order.UnitOf(edge.toFile);
    // UnitOf would have found this folder if it were listed, so the name put in here has no level
    // and FindGameOrderBreaks reports it as missing.
    if (from.empty()) from = edge.fromFolder.substr(prefix);
    if (to.empty()) to = edge.toFolder.substr(prefix);
    // Compares units, not folders. An include between two folders of one unit drops out, while a
    // listed header that includes a file of its own folder stays a link.
    if (from != to) links.push_back({std::move(from), std::move(to), edge.where});
  }
  return links;
}

}  // namespace

std::vector<std::string> FindGameOrderBreaks(const std::vector<IncludeEdge>& edges,
                                             const GameOrder& order) {
  std::vector<std::string> found;
  std::set<std::string> unlisted;
  for (const Link& link : GameLinks(edges, order)) {
    for (const std::string* unit : {&link.from, &link.to}) {
      if (order.LevelOf(*unit) < 0 && unlisted.insert(*unit).second)
        found.push_back("game/" + *unit + " is not in game/folder_order.txt");
    }
    const int from = order.LevelOf(link.from);
    const int to = order.LevelOf(link.to);
    // As in FindOrderBreaks, units on the same line may not include each other.
    if (from >= 0 && to >= 0 && to >= from)
      found.push_back(link.where + ": " + link.from + " includes " + link.to +
                      ", which is not below it");
  }
  return found;
}

std::vector<std::string> FindGameTies(const std::vector<IncludeEdge>& edges,
                                      const GameOrder& order) {
  return DescribeKnots(GameLinks(edges, order), "these game folders include each other:");
}

}  // namespace vex::testing
