/*
 * Lets the newest battle object replace a stored star and level while it lives. The service holds
 * only a weak pointer, which expires with that object. Borrowing star 3 alone turns stored star 2,
 * level 10 into star 3, level 10.
 */
#include "foundation/rules/BorrowedDragon.h"

#include "engine/core/Engine.h"

namespace pyre {
namespace {

struct Lender {
  std::weak_ptr<const BorrowedDragon*> battle;
};

}  // namespace

BorrowedDragon::BorrowedDragon() : presence(std::make_shared<const BorrowedDragon*>(this)) {
  Service<Lender>().battle = presence;
}

UnitGrade BorrowedDragon::Over(UnitGrade stored) {
  const auto present = Service<Lender>().battle.lock();
  if (!present) return stored;
  const BorrowedDragon& borrowed = **present;
  return {borrowed.StarDragonItem >= 0 ? borrowed.StarDragonItem : stored.star,
          borrowed.LevelDragonItem >= 0 ? borrowed.LevelDragonItem : stored.level};
}

}  // namespace pyre
