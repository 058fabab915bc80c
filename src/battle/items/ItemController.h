#pragma once

#include "engine/scene/Behaviour.h"
#include "foundation/ids/BattleIds.h"

namespace pyre {

struct InfoWave;

class ItemController : public Behaviour {
 public:
  void Init();
  void UpdateItems();
  void SpawnItem(TypeItem type, Vec2 position);
  void DropItemDragon(const InfoWave* infoWave, Vec2 position);
};

}  // namespace pyre
