#include "support/BattleTest.h"

#include <numeric>

#include "battle/level/LevelController.h"
#include "battle/level/WaveReader.h"
#include "battle/level/WaveSpawner.h"
#include "combat/bullets/BulletNotSkorn.h"
#include "combat/shots/SkornBullet.h"
#include "engine/scene/Template.h"
#include "foundation/profile/Profile.h"
#include "foundation/save/PlayerDataManager.h"
#include "foundation/screens/LoadingScene.h"
#include "player/ShipController.h"

namespace pyre {

PYRE_BEHAVIOUR(Dummy);

float Dummy::Total() const { return std::accumulate(hits.begin(), hits.end(), 0.0f); }

void BattleTest::StartLevel(int level, TypeModeLevel difficulty) {
  PlayerDataManager::SetLevelReached(std::max({PlayerDataManager::GetLevelReached(), level, 2}));
  for (const StepTut step : ValuesOf<StepTut>()) PlayerDataManager::SetStateTutorial(step, true);
  RunningProfile().CurrentLevelSelect = level;
  RunningProfile().CurrentModeSelect = ToInt(difficulty);
  GameManager::Instance()->uiStack.clear();
  Time::SetScale(1);
  game->LoadScene(LoadingScene::kBattle);
  game->RunFrames(2);
  UntilState(GameState::InGame);
}

void BattleTest::StartWaves(const std::string& waves, int level) {
  Node* layout = Instantiate(Data::Parse("{base: bases/level, LevelController: {waves: " + waves + "}}", "test"));
  layout->KeepAcrossScenes();
  Service<LevelOverride>().layout = layout->Get<LevelController>();
  StartLevel(level);
  Service<LevelOverride>().layout = nullptr;
}

void BattleTest::StartSandbox(int level) { StartWaves("[{at: 3600, enemy: A1}]", level); }

std::vector<EnemyController*> BattleTest::Release(const std::string& wave) {
  const auto waves = ReadWaves(Data::Parse("[" + wave + "]", "test"), Data::Parse("pathSpeed: 0", "test"));
  return ReleaseWave(released.emplace_back(waves.front()));
}

Dummy* BattleTest::AddDummy(Vec2 position, float radius) {
  const auto yaml = fmt::format("{{layer: EnemySky, collider: {}, EnemyComponentData: , Dummy: {{typeEnemy: Enemy_A1}}}}", radius);
  Dummy* dummy = Instantiate(Data::Parse(yaml, "test"))->Get<Dummy>();
  dummy->SetPosition(position);
  dummy->InitInfor(nullptr);
  Battle().listEnemy.emplace_back(dummy);
  return dummy;
}

void BattleTest::UntilState(GameState state, float patience) {
  game->Until([state] { return GameController::Existing() && Battle().FsmController.Is(state); }, NameOf(state), patience);
}

void BattleTest::KillDragon() { Battle().shipController->Get<IHealth>()->HP(Battle().shipController->HpMax * 100); }

int BattleTest::EnemyBulletCount() {
  const auto bullets = FindAllInScene<SkornBullet>();
  return static_cast<int>(std::ranges::count(bullets, true, &SkornBullet::isEnemyBullet) + FindAllInScene<BulletNotSkorn>().size());
}

}  // namespace pyre
