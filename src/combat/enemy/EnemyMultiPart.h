#pragma once

#include <vector>

#include "combat/enemy/PartEnemy.h"
#include "combat/movers/EnemyMoveAI.h"
#include "combat/movers/EnemyMovePathLoop.h"

namespace pyre {

/// A body with destructible parts, on either mover. It cannot be hurt while a part lives.
template <class Mover>
class EnemyMultiPart : public Mover {
 public:
  void Bind(Fields& fields) override;
  void InitInfor(const InfoWave* wave) override;
  void UpdateEnemy() override;
  void HP(float damage) override;
  void UpdateListPart(PartEnemy* part) override;
  std::vector<EnemyController*> GetListEnemyCanAttack() override;
  void OnPooled() override;

  void ActiveCollider(bool isActive);
  /// Never switches a dead part's on.
  void ActivePartCollider(bool isActive);
  const std::vector<Ref<PartEnemy>>& GetAllAliveParts() const { return tmpListParts; }

  /// The living parts of a class, in list order; with `partType`, only those whose member of that name is it.
  template <class Part, class... Type>
  std::vector<Part*> GetAlivePartByType(Type... partType) const {
    std::vector<Part*> found;
    for (const Ref<PartEnemy>& each : tmpListParts) {
      Part* part = each.As<Part>();
      if (part && ((part->partType == partType) && ...)) found.push_back(part);
    }
    return found;
  }

  /// Every part under the body, in tree order, unless the template lists them.
  std::vector<Ref<PartEnemy>> listParts;

 protected:
  /// For `Check`.
  void ExpectParts(const Fields& fields, int count) const;
  int countGuns() const { return static_cast<int>(tmpListParts.size()); }
  /// Builds a dead part again, as at the start of a life, and counts it among the living: the body is out of reach
  /// again.
  void RebuildPart(PartEnemy& part, const InfoWave* wave);
  void OnDied() override;

  /// When the last part dies the body can be hit; without it, the body dies too.
  bool isHasSelfHp = true;

 private:
  /// Drops what the parts that have died so far have earned.
  void DropItemByKillPartEnemy(Vec2 position);

  std::vector<Ref<PartEnemy>> tmpListParts;
  float percentDropItemCurrent = 0;
};

extern template class EnemyMultiPart<EnemyMoveAI>;
extern template class EnemyMultiPart<EnemyMovePathLoop>;
using EnemyMultiPartAI = EnemyMultiPart<EnemyMoveAI>;
using EnemyMultiPartPathLoop = EnemyMultiPart<EnemyMovePathLoop>;

}  // namespace pyre
