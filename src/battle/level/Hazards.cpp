/*
 * Releases a level's extra hazards, traps and eggs, at partly random times. Each spawner takes its
 * rule from the level once and then counts time in Update until its quota is spent. Both place
 * their enemy through one helper, which also enters it in the battle's enemy list.
 */
#include "battle/level/Hazards.h"

#include "battle/flow/GameController.h"
#include "battle/level/WaveSpawner.h"
#include "combat/enemy/EnemyController.h"
#include "engine/core/Random.h"
#include "foundation/managers/GameManager.h"

namespace pyre {
namespace {

EnemyController& SpawnAnywhereAcross(TypeEnemy kind, float y, const InfoWave* wave) {
  constexpr float kMargin = 0.5f;
  const float x = Random::Range(GameManager::tranSideLeft.x + kMargin, GameManager::tranSideRight.x - kMargin);
  EnemyController* enemy = Battle().SpawnEnemy(kind, {x, y});
  enemy->InitInfor(wave);
  Battle().listEnemy.emplace_back(enemy);
  return *enemy;
}

}  // namespace

void TrapSpawner::CreateTrapPath(const LevelController& level, TypeModeLevel difficulty) {
  trapEnemy = {};
  // The rule was just reset to zero traps, so Update returns at once here.
  if (!level.isCustomDifficultyMode || difficulty == TypeModeLevel::Easy) return;

  trapEnemy = difficulty == TypeModeLevel::Heroeic ? level.trapHeroicMode : level.trapNormalMode;
  tmpTrapCounter = 0;
  // Gives the first trap its own delay: with an interval of 10 and a firstTimeShoot of 5 the
  // counter starts at 5 and reaches 10 after 5 seconds.
  timeTrapCounter = trapEnemy.timeInterval - trapEnemy.firstTimeShoot;
  // Spreads the traps over the level: a last wave at 100 seconds and 5 traps give 20. The level
  // needs at least one wave, as back() is undefined on an empty list.
  maxTimeRandomTrap = level.listPath.back().timeDelay / static_cast<float>(std::max(trapEnemy.totalTrap, 1));
  trapInfoWave.typeMove = TypeMove::Straight;
  trapInfoWave.HPBonus = 0;
  trapInfoWave.shootPercent = 0;
  trapInfoWave.pathSpeed = trapEnemy.pathSpeed;
  trapInfoWave.listEnemy = {trapEnemy.typeEnemy};
}

void TrapSpawner::Update() {
  if (tmpTrapCounter >= trapEnemy.totalTrap) return;
  timeTrapCounter += Time::Delta();
  // The limit is drawn anew each frame, so a trap tends to come soon after timeInterval.
  if (timeTrapCounter >= Random::Range(trapEnemy.timeInterval, maxTimeRandomTrap)) LevelTrapAttack();
}

void TrapSpawner::LevelTrapAttack() {
  timeTrapCounter = 0;
  ++tmpTrapCounter;
  SpawnAnywhereAcross(trapEnemy.typeEnemy, 0, &trapInfoWave);
}

void EggSpawner::InitVyEggVariables(const LevelController& level) {
  // Without this the rule keeps its Number of 0 and no egg appears.
  if (level.isRandomVyEggIngame) configRandomVyEgg = level.configRandomVyEggs;
}

void EggSpawner::Update(float playClock) {
  const ItemVyEggCustom& rule = configRandomVyEgg;
  if (tmpVyEggCounter >= rule.Number) return;
  timeVyEggCounter += Time::Delta();
  isStartRandomVyEgg = isStartRandomVyEgg || timeVyEggCounter > rule.TimeDelayPath;
  if (!isStartRandomVyEgg) return;
  // The cooldown starts on, with a last time of 0, so the first egg also waits until the play
  // clock passes TimeCooldown.
  isCoolingdownVyEgg = isCoolingdownVyEgg && playClock <= lastTimeAppearVyEgg + rule.TimeCooldown;
  if (isCoolingdownVyEgg || timeVyEggCounter <= rule.TimeIntervalCheckAppear) return;

  // Reset before the roll, so a failed roll costs one more check interval, not a whole cooldown.
  timeVyEggCounter = 0;
  if (rule.RateAppear < static_cast<float>(Random::Range(0, 100))) return;
  VyEggAttack();
  isCoolingdownVyEgg = true;
  lastTimeAppearVyEgg = playClock;
}

void EggSpawner::VyEggAttack() {
  ++tmpVyEggCounter;
  EnemyController& egg = SpawnAnywhereAcross(TypeEnemy::Enemy_VyEgg, GameManager::tranSideTop.y + 2, nullptr);
  dynamic_cast<IVyEgg&>(egg).SetEggColor(Battle().data.GetRandomVyEggColor());
}

}  // namespace pyre
