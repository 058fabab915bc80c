/*
 * Answers stateless questions for the battle code: what a kind of enemy counts as, which targets
 * can be hit, how health grows with level, and where dragons stand. The kind tests are plain
 * lookups on the enum, while the health and target functions read the running battle, so they need
 * one in progress. Difficulty comes from the running profile and picks the row of the config
 * table.
 */
#include "combat/CombatRules.h"

#include "battle/flow/GameController.h"
#include "combat/enemy/EnemyController.h"
#include "engine/render/Camera.h"
#include "foundation/profile/Profile.h"
#include "foundation/tables/GameData.h"

namespace pyre::Helper {
namespace {

using enum TypeEnemy;

bool IsAnyOf(TypeEnemy kind, std::initializer_list<TypeEnemy> kinds) {
  return std::ranges::find(kinds, kind) != kinds.end();
}

/// The leader's place, or the wing's mirrored to the left (1) or the right (2).
Vec2 TeamPlace(int index, Vec2 leader, Vec2 wing) {
  return index == 1 ? Vec2(-wing.x, wing.y) : index == 2 ? wing : leader;
}

}  // namespace

// An exclusion list: a kind added to the enum can die, and so counts as a kill, until it is named
// here.
bool IsEnemyCanDie(TypeEnemy typeEnemy) {
  return !IsAnyOf(typeEnemy, {Enemy_L1, Enemy_R1, Enemy_R2, Warning_Boss, Warning_Normal, Enemy_VyR1, Enemy_VyEgg,
                              Enemy_VyEgg_Creep, Enemy_VyTrap1, Enemy_VyB3, Enemy_VyG2, Enemy_VyTrap2_Path});
}

bool IsObstacle(TypeEnemy typeEnemy) {
  // Both ranges rest on the enum's order, so a kind inserted between their ends becomes an
  // obstacle too.
  return (typeEnemy >= Enemy_Rock_Left_Normal && typeEnemy <= Enemy_2_Rock_Move_Together) ||
         (typeEnemy >= Enemy_Ice_Left_Normal && typeEnemy <= Enemy_2_Ice_Move_Together);
}

bool IsCountedKill(TypeEnemy typeEnemy) { return IsEnemyCanDie(typeEnemy) && !IsObstacle(typeEnemy); }

bool IsEnemyFire(TypeEnemy typeEnemy) {
  const bool isRock = typeEnemy >= Enemy_Rock_Left_Normal && typeEnemy <= Enemy_2_Rock_Move_Together;
  return isRock || IsAnyOf(typeEnemy, {Enemy_R1, Enemy_VyR2, Enemy_VyA4_Path, Enemy_VyF2, Enemy_VyH1_PathLoop,
                                       Enemy_VyC2_AI, VyBoss2, Enemy_VyR2_Small, Enemy_VyTrap1, Enemy_VyTrap2_Path});
}

bool IsEnemyCanExplode(TypeEnemy typeEnemy) {
  return !IsAnyOf(typeEnemy, {Enemy_L1, Warning_Boss, Warning_Normal, Enemy_VyEgg, Enemy_VyEgg_Creep, Enemy_VyF2,
                              Enemy_VyTrap2_Path});
}

bool IsLinkedEnemyType(TypeEnemy typeEnemy) { return IsAnyOf(typeEnemy, {Enemy_U2, Enemy_U3}); }

bool IsCheckEnemyTarget(Vec2 position, float margin) {
  return Rect{kField.min - margin, kField.max + margin}.Contains(position);
}

std::vector<EnemyController*> GetListEnemyCanAttack(int number) {
  std::vector<EnemyController*> targets;
  for (EnemyController* enemy : Battle().listEnemy) {
    if (!enemy) continue;
    std::ranges::copy(enemy->GetListEnemyCanAttack(), std::back_inserter(targets));
    // Checked after an enemy's targets are all in, so the list can exceed `number`: asked for 3,
    // enemies offering 2 and 4 give 6.
    if (std::ssize(targets) >= number) break;
  }
  return targets;
}

TypeModeLevel Difficulty() { return static_cast<TypeModeLevel>(std::max(RunningProfile().CurrentModeSelect, 0)); }

float TargetPercent() { return Tables().dataGameConfig.listPercentTargetLevel.at(ToInt(Difficulty())); }

// `tableHp` only picks the base: 50 takes entry 0, 51 entry 1, and anything above 200 entry 4.
// Growth then compounds, so level 3 gives base * (1 + GetPercent(2)) * (1 + GetPercent(3)).
float GetHpPath(float tableHp, int level) {
  constexpr std::array<float, 4> kBracketTops = {50, 100, 150, 200};
  const auto bracket = std::ranges::lower_bound(kBracketTops, tableHp) - kBracketTops.begin();
  float growth = Battle().data.InfoBaseHpPathEnemy.config.at(bracket);
  for (int step = 2; step <= level; ++step) growth += growth * GetPercent(step);
  return growth;
}

float GetPercent(int lvl) {
  if (lvl == 1) return 0;
  const IngameData& data = Battle().data;
  const auto level = static_cast<float>(lvl);
  // One point less per level from level 2, down to the minimum: with 20 and 5, level 12 gives 10,
  // returned as 0.10.
  const float early = std::max(data.MinPercentIncreaseHp, data.MaxPercentIncreaseHp - (level - 2));
  if (level < std::trunc(data.InfoMinPercentHpBonus2.config.at(0))) return early / 100;
  const float late = data.InfoMinPercentHpBonus2.config.at(1);
  return (late < data.MinPercentIncreaseHp ? std::max(late, early - (level + 1))
                                           : std::min(late, early + (level + 1))) /
         100;
}

int GetScoreEnemy(int hpBase) {
  // Exact matches: 149 scores 1, like any unlisted value.
  switch (hpBase) {
    case 100:
      return 2;
    case 150:
      return 3;
    case 200:
      return 5;
    case 500:
      return 10;
    default:
      return 1;
  }
}

int GetScoreItem(TypeItem typeItem) { return typeItem == TypeItem::Coin ? 1 : 2; }

Vec2 GetDirectionFromAngle(Vec2 vectorP, float angle) {
  // These two angles keep the vector's length; others return a normalized one.
  if (angle == 0 || angle == 180) return angle == 0 ? vectorP : -vectorP;
  return Rotated(Normalized(vectorP), -angle);
}

Vec2 GetPointDistanceFromObject(float distance, Vec2 direction, Vec2 fromPoint) {
  // `direction` supplies the first unit itself, so the distance holds for a unit vector: 5 is 1 +
  // 4.
  return fromPoint + direction + (distance - 1) * Normalized(direction);
}

Vec2 GetPosDragonStart(int index) { return TeamPlace(index, {0, -8}, {5.4f, -9}); }
Vec2 GetPosDragonMove(int index) { return TeamPlace(index, {0, -1}, {2.4f, -2}); }
Vec2 GetPosDragonTarget(int index) { return TeamPlace(index, {0, -4}, {2.4f, -5}); }

}  // namespace pyre::Helper
