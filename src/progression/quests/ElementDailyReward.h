#pragma once

#include "engine/scene/Behaviour.h"

namespace pyre {

/// The row among the quests that leads to the daily gift: on top while that waits, at the bottom once it is claimed.
class ElementDailyReward final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void SetLayout();
  void SetLayoutClaimed() { Present(true); }

 private:
  void Present(bool isClaimed);

  Ref<Node> btnOpen;
  Ref<Node> btnClaim;
  Ref<Node> objComplete;
};

}  // namespace pyre
