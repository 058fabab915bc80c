#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "foundation/ids/RewardIds.h"

namespace pyre {

/// Open and counting down to its end; closed and counting down to its start; or one of the rounds after that.
PYRE_ENUM(StateEventLoop, END_IN, BEGIN_IN, COMING_SOON);

/// A card of the event page.
class BaseUIEvent : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  virtual void OnClickBtnOpen() = 0;
  virtual void Init(StateEventLoop stateEvent, TypeEventLoop type) = 0;
};

/// The lobby's event page: the current round, and those that follow it.
class UIEvent final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void Setup();
  void ActiveEvent(int index, bool isActive) { listEventsLoop.at(index)->SetActive(isActive); }
  bool IsShowEvent() const;

 private:
  std::vector<Ref<BaseUIEvent>> listEventsLoop;
};

}  // namespace pyre
