#pragma once

#include <vector>

#include "foundation/rules/Unit.h"
#include "progression/widgets/PriceButton.h"

// What the player can do with a dragon, a pet or a rune stone. Nothing here touches a screen.
namespace pyre {

/// The figures that describe a unit.
enum class TypeIndexDragon { POWER, ATTACK, HEALTH, COOLDOWN };
inline constexpr int kStatCount = 4;

/// One figure as it is shown, and by how much the next level or star improves it.
struct UnitStat {
  TypeIndexDragon index;
  int value;
  int gain;
};

/// What an evolution takes, and what there is to pay it with.
struct FragmentStock {
  explicit FragmentStock(Unit unit);
  long long Total() const { return static_cast<long long>(own) + general; }

  int own;
  int general;
  int needed;
};

namespace Collection {

/// A kind's units as its grid lists them: the team by slot, then the owned and then the locked ones by their stars.
std::vector<int> DisplayOrder(TAB_DRAGON kind);
std::vector<UnitStat> StatsOf(Unit unit);
/// The star that opens one of a kind's four skills.
int StarOfSkill(TAB_DRAGON kind, int idSkill);

Price UpgradePrice(Unit unit);
Price UnlockPrice(Unit unit);
bool CanUpgrade(Unit unit);
/// Whether it has reached its star's last level and has a star to go; the fragments are another matter.
bool CanEvolve(Unit unit);

/// Each of these three changes nothing and answers false when the player cannot pay.
bool Upgrade(Unit unit);
bool UnlockWithGems(Unit unit);
/// Spends the unit's own fragments first.
bool Evolve(Unit unit);
/// Counts one video toward a unit that is earned by videos, and unlocks it with the last.
void CountVideo(Unit unit);
/// Puts it in a team slot, taking it out of any other.
void Equip(Unit unit, int slot);
/// Leaves the lobby for an easy level with that unit, owned or not.
void StartTryOut(Unit unit);

bool IsSoulOpen(Unit dragon);
bool CanAffordSoulLevel(Unit dragon);

}  // namespace Collection
}  // namespace pyre
