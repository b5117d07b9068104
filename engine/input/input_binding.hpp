#pragma once

#include <string>

namespace vex {

// One binding of an input action: a control path, or a composite (path "1DAxis" or "2DVector")
// followed by its parts ("negative"/"positive", or "up"/"down"/"left"/"right"). A player's
// rebinding goes into `overridePath`, which wins over `path` while it is set.
struct InputBinding {
  std::string id;  // GUID text, stable from run to run so that saved overrides find their binding
  std::string name;
  std::string path;
  std::string overridePath;
  std::string groups;
  bool isComposite = false;
  bool isPartOfComposite = false;

  const std::string& EffectivePath() const { return overridePath.empty() ? path : overridePath; }
  bool HasOverride() const { return !overridePath.empty(); }
};

}  // namespace vex
