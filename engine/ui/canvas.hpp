#pragma once

#include <vector>

#include "engine/core/behaviour.hpp"

namespace vex {

class RectTransform;

// A screen-space UI surface. A root canvas (one with no canvas above it) covers the screen: its
// rectangle is the screen size divided by its scale factor (from a CanvasScaler on the same
// object, else 1), so that one canvas unit is `scaleFactor` pixels. Canvases draw and take
// pointer hits in sorting order (lower first), ties in the order they were created; a canvas
// inside another draws with its parent unless it overrides the sorting with an order of its own.
class Canvas final : public Behaviour {
 public:
  bool IsSingleInstance() const override { return true; }

  int SortingOrder() const;
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  bool OverrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool overrides) { overrideSorting_ = overrides; }
  // True for a root canvas and for one that overrides the sorting: it starts a layer of its own.
  bool StartsLayer() const { return IsRootCanvas() || overrideSorting_; }

  bool IsRootCanvas() const;
  Canvas* RootCanvas();
  float ScaleFactor() const { return scaleFactor_; }

  // Fits a root canvas to the screen and its scaler again.
  void RefreshLayout();

  // The live canvases that start a layer, in drawing order.
  static void CollectLayers(std::vector<Canvas*>& out);
  // Refits every root canvas (after the screen changed size).
  static void RefreshAllRoots();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
  float scaleFactor_ = 1.f;
};

}  // namespace vex
