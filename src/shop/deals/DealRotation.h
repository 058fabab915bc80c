#pragma once

#include <optional>

#include "foundation/profile/SaleOffers.h"

// The rules of the rotating deal: which slot follows which, and which pack and dragon a slot offers.
namespace pyre::DealRotation {

inline constexpr int kNoDragon = -1;

/// The saved slot, which the slot table is sure to have.
int CurrentSlot();
TypePackXSpecialDeal KindOfSlot(int slot);
bool IsSlotBuyDragon(int slot);
/// Saves the slot that follows this one, with no pack of the rotation taken.
void CheckShowNextPack(int slot, bool isBuy);

/// Which cell shows that kind; some kinds have none.
std::optional<TypePackLimitedDeal> CellOfKind(TypePackXSpecialDeal type);
/// Whether a saved pack still fits the slot's kind.
bool IsRightPack(TypePackXSpecialDeal type, IdPack id);
/// The largest pack of the same family, which a day of sales offers.
IdPack GetIdPackBigSale(IdPack id);
bool IsRoyalPack(IdPack id);
bool IsFragmentPack(IdPack id);

struct Pick {
  /// Not the kind asked for when there is no dragon left to offer.
  TypePackXSpecialDeal type;
  IdPack id;
};

/// Chooses and saves a pack of that kind, and for a dragon pack its dragon.
Pick GetIdPack(int slot, TypePackXSpecialDeal type);
/// A five-star dragon that is neither owned nor has been offered: by preference the one that was tried out most.
int GetIdDragonSale();
/// Names the first dragon on sale if a dragon slot has lost its own.
void EnsureDragonOnSale(int slot);

/// The most stars of any dragon that the player owns.
int MostDragonStars();

}  // namespace pyre::DealRotation
