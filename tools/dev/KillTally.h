#pragma once

#include <map>
#include <string>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "foundation/ids/TypeEnemy.h"

namespace pyre {

class EnemyController;

/// Where the kills of a battle went, kind by kind: which the level counts, which died, and which got away and by
/// which edge. A level whose share falls short of its target shows here what escapes the count.
class KillTally {
 public:
  /// Reads the kills that the running level counts, before any of them can die.
  void Begin();
  /// Looks at the battle's enemies once a frame.
  void Note();
  /// One JSON line: kind by kind, the kills counted, those seen, killed, escaped and still alive at the end.
  std::string ToJson() const;

 private:
  struct Kind {
    int counted = 0;
    int seen = 0;
    int killed = 0;
    int escapedBottom = 0;
    int escapedSide = 0;
    int escapedTop = 0;
    int alive = 0;
  };
  struct Life {
    Ref<EnemyController> body;
    TypeEnemy kind;
    bool isDie;
    Vec2 at;
  };

  static bool IsNewLife(const Life& before, const Life& now);
  void Close(const Life& life, bool isKilled);

  std::map<TypeEnemy, Kind> kinds;
  std::unordered_map<const EnemyController*, Life> lives;
};

}  // namespace pyre
