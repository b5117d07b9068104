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

const char* const kLayers[] = {"engine", "game", "app"};

// 0 engine, 1 game, 2 app.
int LayerOf(const std::string& folder) {
  const std::string top = folder.substr(0, folder.find('/'));
  for (int i = 0; i < 3; ++i) {
    if (top == kLayers[i]) return i;
  }
  return -1;
}

// "game/vehicle_setup/input" -> "vehicle_setup"
std::string GameFolderOf(const std::string& folder) {
  const std::size_t start = folder.find('/') + 1;
  return folder.substr(start, folder.find('/', start) - start);
}

bool IsVehicleFolder(const std::string& folder) {
  return LayerOf(folder) == 1 && GameFolderOf(folder).starts_with("vehicle");
}

bool IsSource(const fs::path& file) {
  const std::string ext = file.extension().string();
  return ext == ".hpp" || ext == ".cpp" || ext == ".h" || ext == ".inl";
}

}  // namespace

std::vector<IncludeEdge> ScanIncludes(const fs::path& root) {
  static const std::regex include(R"(^\s*#\s*include\s*["<]((engine|game|app)/[^">]+)[">])");
  std::vector<IncludeEdge> edges;
  for (const char* layer : kLayers) {
    if (!fs::is_directory(root / layer)) continue;
    for (const auto& item : fs::recursive_directory_iterator(root / layer)) {
      if (!item.is_regular_file() || !IsSource(item.path())) continue;
      const fs::path relative = item.path().lexically_relative(root);
      const std::string from = relative.parent_path().generic_string();
      std::ifstream in(item.path());
      std::string line;
      for (int number = 1; std::getline(in, line); ++number) {
        std::smatch match;
        if (!std::regex_search(line, match, include)) continue;
        const std::string to = fs::path(match[1].str()).parent_path().generic_string();
        if (to == from) continue;
        edges.push_back({from, to, relative.generic_string() + ":" + std::to_string(number)});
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
  std::istringstream lines(text);
  std::string line;
  int level = 0;
  while (std::getline(lines, line)) {
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    std::string module;
    bool any = false;
    while (words >> module) {
      any = true;
      if (!order.levels_.emplace(module, level).second)
        errors.push_back("module " + module + " is listed twice");
    }
    if (any) ++level;
  }
  if (order.levels_.empty()) errors.push_back("the order lists no module");
  if (!errors.empty()) order.levels_.clear();
  return order;
}

int ModuleOrder::LevelOf(const std::string& engineFolder) const {
  const std::string prefix = "engine/";
  if (!engineFolder.starts_with(prefix)) return -1;
  auto it = levels_.find(engineFolder.substr(prefix.size()));
  return it == levels_.end() ? -1 : it->second;
}

std::vector<std::string> FindUpwardIncludes(const std::vector<IncludeEdge>& edges) {
  std::vector<std::string> found;
  for (const IncludeEdge& edge : edges) {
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
    if (LayerOf(edge.fromFolder) != 0 || LayerOf(edge.toFolder) != 0) continue;
    const int from = order.LevelOf(edge.fromFolder);
    const int to = order.LevelOf(edge.toFolder);
    for (const std::string* folder : {&edge.fromFolder, &edge.toFolder}) {
      if (order.LevelOf(*folder) < 0 && unlisted.insert(*folder).second)
        found.push_back(*folder + " is not in engine/module_order.txt");
    }
    if (from >= 0 && to >= 0 && to >= from)
      found.push_back(edge.where + ": " + edge.fromFolder + " includes " + edge.toFolder +
                      ", which is not below it");
  }
  return found;
}

std::vector<std::string> FindVehicleLeaks(const std::vector<IncludeEdge>& edges) {
  std::vector<std::string> found;
  for (const IncludeEdge& edge : edges) {
    if (IsVehicleFolder(edge.fromFolder) && LayerOf(edge.toFolder) == 1 &&
        !IsVehicleFolder(edge.toFolder))
      found.push_back(edge.where + ": " + edge.fromFolder + " includes " + edge.toFolder);
  }
  return found;
}

std::vector<std::string> FindFolderCycles(const std::vector<IncludeEdge>& edges) {
  // Tarjan's strongly connected components over the engine's folder graph.
  std::map<std::string, std::set<std::string>> next;
  for (const IncludeEdge& edge : edges) {
    if (LayerOf(edge.fromFolder) != 0 || LayerOf(edge.toFolder) != 0) continue;
    next[edge.fromFolder].insert(edge.toFolder);
    next[edge.toFolder];
  }
  std::map<std::string, int> index;
  std::map<std::string, int> low;
  std::vector<std::string> stack;
  std::set<std::string> onStack;
  std::vector<std::set<std::string>> components;
  std::function<void(const std::string&)> visit = [&](const std::string& folder) {
    const int own = static_cast<int>(index.size());
    index[folder] = own;
    low[folder] = own;
    stack.push_back(folder);
    onStack.insert(folder);
    for (const std::string& to : next[folder]) {
      if (!index.contains(to)) {
        visit(to);
        low[folder] = std::min(low[folder], low[to]);
      } else if (onStack.contains(to)) {
        low[folder] = std::min(low[folder], index[to]);
      }
    }
    if (low[folder] != own) return;
    std::set<std::string> component;
    std::string member;
    do {
      member = stack.back();
      stack.pop_back();
      onStack.erase(member);
      component.insert(member);
    } while (member != folder);
    if (component.size() > 1) components.push_back(std::move(component));
  };
  for (const auto& [folder, targets] : next) {
    if (!index.contains(folder)) visit(folder);
  }

  std::vector<std::string> found;
  for (const auto& component : components) {
    std::string line = "these folders include each other:";
    std::set<std::pair<std::string, std::string>> shown;
    for (const IncludeEdge& edge : edges) {
      if (component.contains(edge.fromFolder) && component.contains(edge.toFolder) &&
          shown.insert({edge.fromFolder, edge.toFolder}).second)
        line += " " + edge.where + " -> " + edge.toFolder + ";";
    }
    found.push_back(line);
  }
  return found;
}

}  // namespace vex::testing
