#pragma once

#include <functional>
#include <memory>
#include <string>

namespace vex {

class InputAction;

// An interactive rebinding: once started it waits for the player to actuate a control of the
// expected type (a key or pad button for "Button", a stick or the d-pad for "Vector2"), puts
// that control's path on the binding as an override and calls the completion handler. The
// cancel path (Escape unless changed) or Cancel() ends it without a change and calls the cancel
// handler; Dispose() ends it without calling anything. The action must outlive the operation.
class RebindingOperation : public std::enable_shared_from_this<RebindingOperation> {
 public:
  using Handler = std::function<void(RebindingOperation&)>;

  RebindingOperation(InputAction& action, int bindingIndex);

  RebindingOperation& WithExpectedControlType(std::string type);
  RebindingOperation& WithCancelingThrough(std::string path);
  RebindingOperation& OnComplete(Handler handler);
  RebindingOperation& OnCancel(Handler handler);

  void Start();
  void Cancel();
  void Dispose();

  InputAction& Action() const { return action_; }
  int BindingIndex() const { return bindingIndex_; }
  const std::string& ExpectedControlType() const { return expectedControlType_; }
  bool IsRunning() const { return started_ && !finished_; }
  bool IsCompleted() const { return completed_; }
  bool IsCanceled() const { return canceled_; }
  // The path chosen by the player, once completed.
  const std::string& SelectedPath() const { return selectedPath_; }

  // Looks at this frame's input (called by the input system while running).
  void Poll();

 private:
  bool Accepts(std::string_view controlType) const;
  std::string FindActuatedControl() const;
  void Finish(bool completed);

  InputAction& action_;
  int bindingIndex_;
  std::string expectedControlType_;
  std::string cancelPath_ = "<Keyboard>/escape";
  Handler onComplete_;
  Handler onCancel_;
  std::string selectedPath_;
  bool started_ = false;
  bool finished_ = false;
  bool completed_ = false;
  bool canceled_ = false;
};

}  // namespace vex
