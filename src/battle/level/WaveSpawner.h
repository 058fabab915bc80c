#pragma once

#include <span>
#include <vector>

#include "battle/flow/IngameData.h"
#include "battle/level/InfoWave.h"
#include "engine/core/Object.h"

namespace pyre {

class EnemyController;

/// An enemy of a wave whose members are joined by lasers.
struct ILinkedEnemy {
  virtual ~ILinkedEnemy() = default;
  /// Called on the first member once all are set up.
  virtual void LinkWave(std::span<EnemyController* const> members, const InfoWave& wave) = 0;
};

/// An egg that can be rescued.
struct IVyEgg {
  virtual ~IVyEgg() = default;
  virtual void SetEggColor(VyEggColor color) = 0;
};

/// Spawns a wave's enemies, puts them on their paths and adds them to the battle. `wave` must outlive them.
std::vector<EnemyController*> ReleaseWave(const PathData& wave);

/// Why a kind cannot fly in such a wave; empty when it can.
std::string WhyNotInWave(TypeEnemy kind, TypeMove move);

}  // namespace pyre
