#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/time/async_operation.hpp"

namespace vex {

class Scene;

enum class LoadSceneMode { Single };

// Progress of a scene load started with LoadSceneAsync. Progress rises to 0.9 and holds there while
// activation is held; on activation the scene switches at the end of that frame and progress reads
// 1. The handle stays readable afterwards.
class SceneLoadOperation final : public AsyncOperation {
 public:
  bool IsDone() const override { return done_; }
  float Progress() const override { return progress_; }
  bool IsSceneActivationAllowed() const { return allowActivation_; }
  void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }
  int TargetBuildIndex() const { return buildIndex_; }

 private:
  friend class SceneManager;
  int buildIndex_ = -1;
  float progress_ = 0.f;
  bool allowActivation_ = true;
  bool done_ = false;
};

// The scenes of the build, each with a name, a build index and a builder that fills a new scene
// (there is no editor: the builder sets every object and field a scene file would).
class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;

  static void Register(int buildIndex, std::string name, Builder builder);
  static void ClearRegistry();
  static int SceneCountInBuildSettings();
  // -1 / empty for unknown scenes.
  static int BuildIndexOf(std::string_view name);
  static std::string NameOf(int buildIndex);

  static Scene& GetActiveScene();

  // Replaces the active scene at the end of the current frame; code after the call still runs in
  // the old scene. An unknown scene logs and changes nothing. While another load is pending, a
  // new request is ignored with a warning (the pending one wins).
  static bool LoadScene(std::string_view name);
  static bool LoadScene(int buildIndex);
  // Same, over a few frames, with a handle to watch and to hold activation. While a load is
  // pending the pending load's handle is answered. Unknown scenes give nullptr.
  static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name);
  static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(int buildIndex);
  // Switches at once (program start, tools). Not to be called from inside a frame's hooks.
  static bool LoadSceneNow(int buildIndex);
  static bool IsLoadPending();

  // After every object of the new scene ran Awake and OnEnable, before any Start.
  static Event<Scene&, LoadSceneMode> sceneLoaded;
  // Before the old scene's objects are destroyed.
  static Event<Scene&> sceneUnloading;
  // (old scene name, new scene)
  static Event<const std::string&, Scene&> activeSceneChanged;

  // Called by the frame loop at the very end of a frame.
  static void ProcessPendingLoad();
  static void ResetForTests();

 private:
  static void SwitchTo(int buildIndex);
};

}  // namespace vex
