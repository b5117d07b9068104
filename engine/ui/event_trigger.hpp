#pragma once

#include <array>

#include "engine/core/behaviour.hpp"
#include "engine/core/event.hpp"
#include "engine/ui/pointer_handlers.hpp"

namespace vex {

enum class EventTriggerType {
  PointerEnter,
  PointerExit,
  PointerDown,
  PointerUp,
  PointerClick,
  InitializePotentialDrag,
  BeginDrag,
  Drag,
  EndDrag,
  Count  // number of kinds, not a kind
};

// Takes any pointer event on its object and passes it to handlers added at run time (the touch
// steering wheel registers its press, drag and release this way).
class EventTrigger final : public Behaviour,
                           public PointerEnterHandler,
                           public PointerExitHandler,
                           public PointerDownHandler,
                           public PointerUpHandler,
                           public PointerClickHandler,
                           public InitializePotentialDragHandler,
                           public BeginDragHandler,
                           public DragHandler,
                           public EndDragHandler {
 public:
  using Handler = Event<PointerEventData&>::Handler;

  ListenerId Add(EventTriggerType type, Handler handler);
  bool Remove(EventTriggerType type, ListenerId id);
  // The number of handlers for the kind of event.
  std::size_t HandlerCount(EventTriggerType type) const;

  void OnPointerEnter(PointerEventData& data) override {
    Send(EventTriggerType::PointerEnter, data);
  }
  void OnPointerExit(PointerEventData& data) override { Send(EventTriggerType::PointerExit, data); }
  void OnPointerDown(PointerEventData& data) override { Send(EventTriggerType::PointerDown, data); }
  void OnPointerUp(PointerEventData& data) override { Send(EventTriggerType::PointerUp, data); }
  void OnPointerClick(PointerEventData& data) override {
    Send(EventTriggerType::PointerClick, data);
  }
  void OnInitializePotentialDrag(PointerEventData& data) override {
    Send(EventTriggerType::InitializePotentialDrag, data);
  }
  void OnBeginDrag(PointerEventData& data) override { Send(EventTriggerType::BeginDrag, data); }
  void OnDrag(PointerEventData& data) override { Send(EventTriggerType::Drag, data); }
  void OnEndDrag(PointerEventData& data) override { Send(EventTriggerType::EndDrag, data); }

 private:
  Event<PointerEventData&>& Handlers(EventTriggerType type) {
    return handlers_[static_cast<std::size_t>(type)];
  }
  void Send(EventTriggerType type, PointerEventData& data) { Handlers(type).Raise(data); }

  std::array<Event<PointerEventData&>, static_cast<std::size_t>(EventTriggerType::Count)> handlers_;
};

}  // namespace vex
