#include "engine/core/scene.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/core/life_cycle.hpp"
#include "engine/core/log.hpp"

namespace vex {
namespace {

struct Scenes {
  // Until the first load the active scene is an unnamed one with build index -1.
  std::unique_ptr<Scene> active = std::make_unique<Scene>("", -1);
  std::unique_ptr<Scene> persistent = std::make_unique<Scene>("DontDestroyOnLoad", -1);
};

Scenes& State() {
  static Scenes* scenes = new Scenes();  // never freed: objects may outlive static teardown
  return *scenes;
}

}  // namespace

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() {
  loaded_ = false;
  DestroyAllRoots();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> roots;
  roots.reserve(roots_.size());
  for (const auto& root : roots_) roots.push_back(root.get());
  return roots;
}

Scene& Scene::Active() {
  return *State().active;
}

Scene& Scene::Persistent() {
  return *State().persistent;
}

std::array<Scene*, 2> Scene::Loaded() {
  return {State().active.get(), State().persistent.get()};
}

std::unique_ptr<Scene> Scene::ReplaceActive(std::unique_ptr<Scene> scene) {
  std::unique_ptr<Scene> old = std::move(State().active);
  old->loaded_ = false;
  State().active = std::move(scene);
  return old;
}

void Scene::DestroyAllRoots() {
  // Hooks of a destroyed root may create or destroy other roots: walk until empty.
  while (!roots_.empty()) LifeCycle::DestroyNow(*roots_.back());
}

void Scene::DontDestroyOnLoad(GameObject& root) {
  if (root.GetParent()) {
    Log::Warning("only a root object can survive scene loads; {} is a child", root.GetName());
    return;
  }
  Scene* from = root.GetScene();
  if (!from || from == &Persistent()) return;
  Persistent().AdoptRoot(from->ReleaseRoot(root));
}

void Scene::AdoptRoot(std::unique_ptr<GameObject> root) {
  GameObject* object = root.get();
  roots_.push_back(std::move(root));
  // The scene pointer of the whole tree follows its root.
  object->VisitTree(true, [this](GameObject& node) {
    node.scene_ = this;
    return true;
  });
}

std::unique_ptr<GameObject> Scene::ReleaseRoot(GameObject& root) {
  // Searched from the back: scene teardown releases the newest roots first.
  auto it = std::find_if(roots_.rbegin(), roots_.rend(), [&](auto& r) { return r.get() == &root; });
  if (it == roots_.rend()) return nullptr;
  auto owned = std::move(*it);
  roots_.erase(std::next(it).base());
  return owned;
}

void Scene::ResetForTests() {
  State().active->DestroyAllRoots();
  State().persistent->DestroyAllRoots();
}

}  // namespace vex
