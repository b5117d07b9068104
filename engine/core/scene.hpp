#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace vex {

class GameObject;

// One loaded scene: its name, build index and root objects. The scenes in memory are the active
// scene and the scene of objects that survive loads.
class Scene {
 public:
  Scene(std::string name, int buildIndex);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& GetName() const { return name_; }
  int GetBuildIndex() const { return buildIndex_; }
  bool IsLoaded() const { return loaded_; }

  std::size_t RootCount() const { return roots_.size(); }
  GameObject* GetRoot(std::size_t index) const { return roots_[index].get(); }
  std::vector<GameObject*> GetRootGameObjects() const;

  // The scene new objects go into.
  static Scene& Active();
  // Holds the roots marked to survive scene loads.
  static Scene& Persistent();
  // Every scene in memory: the active one, then the persistent one.
  static std::array<Scene*, 2> Loaded();

  // Makes `scene` the active one; the old active scene is returned (already emptied by the
  // caller) so it can be freed after the notifications.
  static std::unique_ptr<Scene> ReplaceActive(std::unique_ptr<Scene> scene);
  // Destroys every root of the active scene at once (disable and destroy hooks run).
  void DestroyAllRoots();

  // Marks a root object to survive scene loads.
  static void DontDestroyOnLoad(GameObject& root);

  static void ResetForTests();

 private:
  friend class GameObject;
  friend class Transform;

  void AdoptRoot(std::unique_ptr<GameObject> root);
  std::unique_ptr<GameObject> ReleaseRoot(GameObject& root);

  std::string name_;
  int buildIndex_;
  bool loaded_ = true;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace vex
