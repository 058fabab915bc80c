#include "battle/level/MapController.h"

#include "battle/flow/GameController.h"
#include "battle/level/WaveSpawner.h"
#include "battle/pools/PoolController.h"
#include "battle/scenery/CloudIngameController.h"
#include "battle/scenery/CloudStartGame.h"
#include "combat/CombatRules.h"
#include "combat/SkornBackground.h"
#include "foundation/tables/GameData.h"

namespace pyre {
namespace {

Template GetBG(int idZone) { return Template::Load("11 BG/BGZone" + std::to_string(idZone)); }
Template GetCloudIngame(TypeMap typeMap) {
  return Template::Load("00 Cloud/CloudZone" + std::to_string(ToInt(typeMap)));
}
Template GetCloudStartGame() { return Template::Load("00 CloudStart/CloudStartZone0"); }
Template GetObjFxEnvironment(TypeFxEnvironment type) { return Template::Load("FxEnvironment/Fx_" + NameOf(type)); }

struct BattleScenery final : SceneryHooks {
  float RatioSpeedBonusLvl() override { return battle ? battle->data.RatioSpeedBonusLvl : 1; }
  bool IsHideCloundInGame() override { return battle && battle->levelController->IsHideCloundInGame; }
  bool IsInGame() override { return battle && battle->isActionIngame; }

  Ref<GameController> battle = GameController::Existing();
};

}  // namespace

PYRE_BEHAVIOUR(MapController);

void MapController::InitData() {
  InstallHooks<SceneryHooks>(std::make_unique<BattleScenery>());
  StartLevel();
  eggs.InitVyEggVariables(*level);
  PoolPreLoadEnemy();
  Battle().poolController->PreLoadObjectPool();
  if (GameController::Mode() != GameMode::PVP) SqawnCloudTranfer();
}

void MapController::InitEndlessModeWhenTranfer() {
  StartLevel();
  SqawnCloudTranfer();
}

void MapController::DestroyOldPoolEnemy() { Battle().poolController->Init(); }

void MapController::SqawnCloudTranfer() { GetCloudStartGame().Instantiate<CloudStartGame>()->Init(); }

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

void MapController::CountEnemies() const {
  const bool countsAll = GameController::Mode() == GameMode::ENDLESS;
  int total = 0;
  for (const PathData& wave : level->listPath) {
    for (const TypeEnemy kind : wave.infoWave.listEnemy) {
      total += countsAll || (Helper::IsEnemyCanDie(kind) && !Helper::IsObstacle(kind));
    }
  }
  Battle().data.TotalEnemy = total;
}

void MapController::PoolPreLoadEnemy() const {
  // Enemies are reused, so a long level never has all of one kind out at once.
  constexpr int kMostOfAKind = 24;
  std::map<TypeEnemy, int> counts;
  for (const PathData& wave : level->listPath) {
    for (const TypeEnemy kind : wave.infoWave.listEnemy) counts[kind] = std::min(counts[kind] + 1, kMostOfAKind);
  }
  if (traps.trapEnemy.totalTrap > 0) counts[traps.trapEnemy.typeEnemy] += traps.trapEnemy.totalTrap;
  Battle().poolController->PreLoadEnemyPool(counts);
}

void MapController::BuildScenery() {
  if (scenery) scenery->Destroy();
  scenery = Node::Create("scenery", GetNode());
  Bg = GetBG(ToInt(level->typeMap) + 1).Instantiate(scenery)->GetInChildren<SkornBackground>();
  cloudIngame = GetCloudIngame(level->typeMap).Instantiate<CloudIngameController>(scenery);
  cloudIngame->Init();
  if (level->FxEnvironment != TypeFxEnvironment::None) GetObjFxEnvironment(level->FxEnvironment).Instantiate(scenery);
}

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
  if (currentWave >= level->listPath.size()) return;
  tmpTimePlay += Battle().data.RatioSpeedBonusLvl * Time::Delta();
  traps.Update();
  eggs.Update(tmpTimePlay);

  const PathData& wave = level->listPath[currentWave];
  if (tmpTimePlay < wave.timeDelay) return;
  ++currentWave;
  Guard(this, [&wave] { ReleaseWave(wave); });
  IsWaveEnd = currentWave == level->listPath.size();
  if (IsWaveEnd) Battle().JudgeLevel();
}

}  // namespace pyre
