#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "foundation/ids/BattleIds.h"
#include "foundation/ids/GameIds.h"
#include "foundation/ids/TypeEnemy.h"

namespace pyre {

class EnemyController;

namespace Helper {

/// Whether the kind counts toward a level's total; hazards and warnings do not.
bool IsEnemyCanDie(TypeEnemy typeEnemy);
/// Rocks and ice, which cannot be killed and so are no part of a level's total either.
bool IsObstacle(TypeEnemy typeEnemy);
/// Whether its kill counts toward a level's share: what can die, less the rocks. The total counts the same kinds.
bool IsCountedKill(TypeEnemy typeEnemy);
/// Whether it burns: bullets glance off it, and it explodes in fire.
bool IsEnemyFire(TypeEnemy typeEnemy);
/// Whether a blast that clears the screen kills it.
bool IsEnemyCanExplode(TypeEnemy typeEnemy);
bool IsLinkedEnemyType(TypeEnemy typeEnemy);

/// Whether a point is on the screen, edges included, or within `margin` of it.
bool IsCheckEnemyTarget(Vec2 position, float margin = 0);
/// The enemies and parts that can be hit, in list order, until there are at least `number`.
std::vector<EnemyController*> GetListEnemyCanAttack(int number);

/// The selected difficulty, and the percent of a level's enemies that it asks to be killed.
TypeModeLevel Difficulty();
float TargetPercent();

/// By what fraction of itself an enemy's HP has grown at a level; its table HP picks one of five curves.
float GetHpPath(float tableHp, int level);
inline float GetHpPath50(int level) { return GetHpPath(50, level); }
inline float GetHpPath100(int level) { return GetHpPath(100, level); }
inline float GetHpPath150(int level) { return GetHpPath(150, level); }
inline float GetHpPath200(int level) { return GetHpPath(200, level); }
inline float GetHpPath500(int level) { return GetHpPath(500, level); }
/// The growth of those curves from the level before to this one.
float GetPercent(int lvl);

int GetScoreEnemy(int hpBase);
int GetScoreItem(TypeItem typeItem);

/// The direction `vectorP` turned clockwise.
Vec2 GetDirectionFromAngle(Vec2 vectorP, float angle);
Vec2 GetPointDistanceFromObject(float distance, Vec2 direction, Vec2 fromPoint);

/// Where the dragon at that place of a team starts, hovers and lands.
Vec2 GetPosDragonStart(int index);
Vec2 GetPosDragonMove(int index);
Vec2 GetPosDragonTarget(int index);

}  // namespace Helper
}  // namespace pyre
