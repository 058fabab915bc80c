/*
 * Starts a level's map and then drives it one frame at a time. Both ways in, InitData and
 * InitEndlessModeWhenTranfer, pass through StartLevel, which takes the battle's current level,
 * rewinds the wave index and the clock, and rebuilds hazards, islands and scenery. From then on
 * UpdateWaves advances the clock and releases waves as it passes their times. The update methods
 * use the level and scenery that a start sets up, so a start must come first.
 */
#include "battle/level/MapController.h"

#include "battle/flow/GameController.h"
#include "battle/level/WaveSpawner.h"
#include "battle/pools/PoolController.h"
#include "battle/scenery/CloudIngameController.h"
#include "battle/scenery/CloudStartGame.h"
#include "combat/CombatRules.h"
#include "combat/SkornBackground.h"
#include "combat/enemy/EnemyController.h"
#include "engine/scene/Template.h"
#include "foundation/tables/GameData.h"

namespace pyre {
namespace {

/// The enemies of a wave that count toward the level's total: in an endless run all, elsewhere the kills that it
/// holds, with those that its enemies bring along.
int MathTotalEnemyEndless(const InfoWave& wave) { return static_cast<int>(wave.listEnemy.size()); }

// Carried kills are read from the kind's prototype, so the total is known before anything spawns.
// A counted kind that carries 3 adds 4; an uncounted kind adds nothing, whatever it carries.
int MathTotalEnemyCampaign(const InfoWave& wave) {
  int total = 0;
  for (const TypeEnemy kind : wave.listEnemy) {
    if (!Helper::IsCountedKill(kind)) continue;
    const auto* prototype = IngameData::GetMonster(kind).Prototype().Get<EnemyController>();
    total += 1 + (prototype ? prototype->CarriedKills() : 0);
  }
  return total;
}

struct BattleScenery final : SceneryHooks {
  float RatioSpeedBonusLvl() override { return battle ? battle->data.RatioSpeedBonusLvl : 1; }
  bool IsHideCloundInGame() override { return battle && battle->levelController->IsHideCloundInGame; }
  bool IsInGame() override { return battle && battle->isActionIngame; }

  // Looked up once, when InitData installs the hooks. While it is null they answer with a ratio of
  // 1 and false.
  Ref<GameController> battle = GameController::Existing();
};

}  // namespace

PYRE_BEHAVIOUR(MapController);

void MapController::InitData() {
  InstallHooks<SceneryHooks>(std::make_unique<BattleScenery>());
  StartLevel();
  eggs.InitVyEggVariables(*level);
  // Reads the level and the trap totals, so it has to follow StartLevel.
  PoolPreLoadEnemy();
  Battle().poolController->PreLoadObjectPool();
  if (GameController::Mode() != GameMode::PVP) SqawnCloudTranfer();
}

void MapController::InitEndlessModeWhenTranfer() {
  StartLevel();
  SqawnCloudTranfer();
}

void MapController::DestroyOldPoolEnemy() { Battle().poolController->Init(); }

void MapController::SqawnCloudTranfer() { IngameData::GetCloudStartGame().Instantiate<CloudStartGame>()->Init(); }

void MapController::StartLevel() {
  level = Battle().levelController;
  currentWave = 0;
  tmpTimePlay = 0;
  IsWaveEnd = false;
  traps.CreateTrapPath(*level, Helper::Difficulty());
  islands.InitIsLand(*level, GetNode(), moveSpeed * Tables().dataGameConfig.timeMoveStart);
  CountEnemies();
  BuildScenery();
}

// Overwrites the battle's total instead of adding to it, so each started level counts from 0.
void MapController::CountEnemies() const {
  const auto count = GameController::Mode() == GameMode::ENDLESS ? MathTotalEnemyEndless : MathTotalEnemyCampaign;
  int total = 0;
  for (const PathData& wave : level->listPath) total += count(wave.infoWave);
  Battle().data.TotalEnemy = total;
}

void MapController::PoolPreLoadEnemy() const {
  // Enemies are reused, so a long level never has all of one kind out at once.
  constexpr int kMostOfAKind = 24;
  std::map<TypeEnemy, int> counts;
  for (const PathData& wave : level->listPath) {
    for (const TypeEnemy kind : wave.infoWave.listEnemy) counts[kind] = std::min(counts[kind] + 1, kMostOfAKind);
  }
  // Added after the cap, so traps can take a kind past it: 24 from the waves and 10 traps ask for
  // 34.
  if (traps.trapEnemy.totalTrap > 0) counts[traps.trapEnemy.typeEnemy] += traps.trapEnemy.totalTrap;
  Battle().poolController->PreLoadEnemyPool(counts);
}

void MapController::BuildScenery() {
  if (scenery) scenery->Destroy();
  scenery = Node::Create("scenery", GetNode());
  Bg = IngameData::InitBgInGame(level->typeMap, scenery);
  cloudIngame = IngameData::GetCloudIngame(level->typeMap).Instantiate<CloudIngameController>(scenery);
  cloudIngame->Init();
  IngameData::GetFxEnvironment(level->FxEnvironment, scenery);
}

// The wave clock runs by the same ratio, so while the ground moves, a faster level meets its waves
// at the same stretch of it.
float MapController::ScrollStep() const { return moveSpeed * Battle().data.RatioSpeedBonusLvl * Time::Delta(); }

void MapController::UpdateMap() {
  if (isRunUpdateBackground) Bg->UpdateBg();
  cloudIngame->UpdateClound();
}

void MapController::UpdateIslandPlay() {
  if (isRunUpdateBackground) islands.UpdateIsLand(ScrollStep());
  UpdateWaves();
}

void MapController::UpdateIslandMoveStart() { islands.UpdateIslandMoveStart(ScrollStep()); }

void MapController::UpdateWaves() {
  // Once the last wave is out, the clock, the traps and the eggs stop here too.
  if (currentWave >= level->listPath.size()) return;
  tmpTimePlay += Battle().data.RatioSpeedBonusLvl * Time::Delta();
  traps.Update();
  eggs.Update(tmpTimePlay);

  const PathData& wave = level->listPath[currentWave];
  // `timeDelay` counts from the level's start, not from the wave before. Only the next wave is
  // looked at, so the list must be in time order, and two waves due at 5 s come out in successive
  // frames.
  if (tmpTimePlay < wave.timeDelay) return;
  // Moved on before the release, so a wave that fails to spawn is not tried again every frame.
  ++currentWave;
  Guard(this, [&wave] { ReleaseWave(wave); });
  IsWaveEnd = currentWave == level->listPath.size();
  if (IsWaveEnd) Battle().JudgeLevel();
}

}  // namespace pyre
