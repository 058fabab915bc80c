#pragma once

#include <vector>

#include "battle/scenery/SceneryHooks.h"
#include "engine/scene/Behaviour.h"

namespace pyre {

/// The clouds of one zone: an endless file of them along the two edges, and one that roams.
class CloudIngameController final : public Behaviour {
 public:
  void Bind(Fields& fields) override;

  void Init();
  /// Once a frame, from the map.
  void UpdateClound();
  /// Sends the roaming cloud to a new place above the field.
  void InitCloundRandom();

 private:
  std::vector<Ref<Node>> listClound;
  Ref<Node> cloundRandom;
  float speed = kGroundSpeed;
  float speedCloundRandom = kGroundSpeed;
  bool isInit = false;
};

}  // namespace pyre
