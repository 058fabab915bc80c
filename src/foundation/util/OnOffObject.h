#pragma once

#include "engine/scene/Behaviour.h"

namespace pyre {

/// Blinks another node, and leaves it on when it stops.
class OnOffObject final : public Behaviour {
 public:
  void Bind(Fields& fields) override;
  void OnStart() override { isACtive = obj->IsActiveSelf(); }
  void OnFrame() override;
  void OnDisable() override { Switch(true); }

 private:
  void Switch(bool on);

  Ref<Node> obj;
  float time = 1;  ///< Seconds on, and seconds off.
  bool isACtive = false;
  float tmp = 0;
};

}  // namespace pyre
