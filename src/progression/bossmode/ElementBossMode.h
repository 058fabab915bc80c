#pragma once

#include "engine/scene/Behaviour.h"

namespace pyre {

/// The way from the campaign map into the boss mode.
class ElementBossMode final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void Setup();

 private:
  void OnClickBtnPlay();

  Ref<Node> objNoti;
  Ref<Node> objLock;
};

/// Opens the boss mode's map over the campaign map, after clearing yesterday's wins.
void OpenBossMode();

}  // namespace pyre
