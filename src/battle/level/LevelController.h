#pragma once

#include <vector>

#include "battle/flow/IngameData.h"
#include "battle/level/InfoWave.h"
#include "engine/scene/Behaviour.h"

namespace pyre {

/// Whether the islands come round again: all, none, or only the last few.
PYRE_ENUM(TypeIsland, Loop, NoLoop, LoopIslandLast);

/// The hazards that a harder difficulty adds to a level.
struct LevelDifficultyCustom {
  void Bind(Fields& fields);

  int totalTrap = 0;
  TypeEnemy typeEnemy = TypeEnemy::Enemy_R1;
  float firstTimeShoot = 0;
  float timeInterval = 0;
  float pathSpeed = 0;
};

/// How many borrowed dragons may drop, from which wave time on, and how far apart.
struct ItemDragonCustom {
  void Bind(Fields& fields);

  int Number = 2;
  float TimeDelayPath = 5;
  float RateAppear = 100;
  float TimeCooldown = 10;
};

/// How many random eggs may appear, from when on, and with what chance at each check.
struct ItemVyEggCustom {
  void Bind(Fields& fields);

  int Number = 1;
  float TimeDelayPath = 10;
  float RateAppear = 50;
  float TimeCooldown = 30;
  float TimeIntervalCheckAppear = 5;
};

struct IslandData {
  /// Its place in the scenery's island set.
  int isLandId = 0;
  Vec2 pos{};
};

/// A level's layout. The battle reads it from the template's prototype and never places it in the scene.
class LevelController final : public Behaviour {
 public:
  static constexpr float kIslandHeight = 14.38f;

  /// Null when there is no such template.
  static const LevelController* Find(const std::string& path);

  void Bind(Fields& fields) override;

  std::vector<PathData> listPath;

  TypeMap typeMap = TypeMap::WIND;
  TypeFxEnvironment FxEnvironment = TypeFxEnvironment::None;
  bool IsHideCloundInGame = false;
  bool isShow_BG_Shadow = false;
  int alphaShadow = 200;
  std::vector<IslandData> listIsLand;
  TypeIsland typeIsland = TypeIsland::Loop;
  int countIslandsLoop = 3;

  bool isCustomDifficultyMode = true;
  LevelDifficultyCustom trapNormalMode{5, TypeEnemy::Enemy_R1, 10, 10, 0.5f};
  LevelDifficultyCustom trapHeroicMode{10, TypeEnemy::Enemy_L1, 5, 10, 0};
  bool IsSpawnItemDragon = true;
  ItemDragonCustom itemDragonCustom;
  bool isRandomVyEggIngame = true;
  ItemVyEggCustom configRandomVyEggs;

 private:
  void BindScenery(Fields& fields);
};

}  // namespace pyre
