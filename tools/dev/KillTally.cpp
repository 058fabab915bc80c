/*
 * Tells kills from escapes by comparing the battle's enemies with those noted a frame earlier.
 * Begin adds up the kills to expect, Note opens and closes lives from frame to frame, and Close
 * books an ended life as a kill or as an escape by one edge. ToJson adds the lives that are still
 * open.
 */
#include "dev/KillTally.h"

#include <fmt/format.h>

#include "battle/flow/GameController.h"
#include "battle/level/LevelController.h"
#include "combat/CombatRules.h"
#include "combat/enemy/EnemyController.h"
#include "engine/render/Camera.h"

namespace pyre {

void KillTally::Begin() {
  const GameController& battle = Battle();
  if (!battle.levelController) return;
  for (const PathData& wave : battle.levelController->listPath) {
    for (const TypeEnemy kind : wave.infoWave.listEnemy) {
      if (Helper::IsCountedKill(kind)) ++kinds[kind].counted;
    }
  }
}

void KillTally::Note() {
  std::unordered_map<const EnemyController*, Life> now;
  for (const auto& enemy : Battle().listEnemy) {
    if (!enemy) continue;
    const Vec2 at = enemy->Position();
    const Life life{enemy, enemy->typeEnemy, enemy->isDie, at};
    const auto before = lives.find(enemy.Get());
    if (before == lives.end()) {
      ++kinds[life.kind].seen;
    } else if (IsNewLife(before->second, life)) {
      // The pool gave the same body a new life within one frame.
      Close(before->second, before->second.isDie);
      ++kinds[life.kind].seen;
    }
    now.emplace(enemy.Get(), life);
  }
  // Most enemies go back to the pool in the frame that they die, so what tells a kill from an escape is the body
  // as it lies in the pool.
  for (const auto& [enemy, life] : lives) {
    // The flag noted last frame may be out of date, so the body's present one is asked too.
    if (!now.contains(enemy)) Close(life, life.isDie || (life.body && life.body->isDie));
  }
  lives = std::move(now);
}

// A body that is alive again, or that jumped too far for one frame, has a new life: from y 5 to y
// 2.5 is a step of 2.5, over the limit of 2.
bool KillTally::IsNewLife(const Life& before, const Life& now) {
  constexpr float kLongestStep = 2;
  return (before.isDie && !now.isDie) || glm::distance(before.at, now.at) > kLongestStep;
}

void KillTally::Close(const Life& life, bool isKilled) {
  Kind& kind = kinds[life.kind];
  if (isKilled) {
    ++kind.killed;
  } else if (life.at.y < kField.min.y) {
    ++kind.escapedBottom;
  } else if (life.at.y > kField.max.y) {
    ++kind.escapedTop;
  } else {
    // Takes what vanished between the bottom and top edges; a corner below the field has already
    // gone to the bottom.
    ++kind.escapedSide;
  }
}

std::string KillTally::ToJson() const {
  // A copy, so that counting the open lives leaves the tally as it was.
  std::map<TypeEnemy, Kind> closing = kinds;
  for (const auto& [enemy, life] : lives) ++(life.isDie ? closing[life.kind].killed : closing[life.kind].alive);
  std::string json = R"({"kinds":[)";
  const char* separator = "";
  for (const auto& [type, kind] : closing) {
    json += fmt::format(R"({}{{"kind":"{}","counted":{},"seen":{},"killed":{},"bottom":{},"side":{},"top":{},)"
                        R"("alive":{}}})",
                        separator, NameOf(type), kind.counted, kind.seen, kind.killed, kind.escapedBottom,
                        kind.escapedSide, kind.escapedTop, kind.alive);
    separator = ",";
  }
  return json + "]}";
}

}  // namespace pyre
